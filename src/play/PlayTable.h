#pragma once
// What the play and the show do to the table's pictures and labels, shared by their files.
#include <QString>
#include <cstdint>

namespace playtable {

// The running count of the play as the count label holds it, rounded to a whole number.
int16_t RunningCount();
void SetRunningCount(int count);

}  // namespace playtable

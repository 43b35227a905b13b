#pragma once
// What the play and the show do to the table's pictures and labels, shared by their files.
#include <QString>
#include <cstdint>

namespace playtable {

// The prompt label: the English key in its tag, the translation as its caption.
void ShowPrompt(const QString& key);
// The running count of the play as the count label holds it, rounded to a whole number.
int16_t RunningCount();
void SetRunningCount(int count);
// Table slot 1..12: its face picture (or the back design) unless it shows it already, with
// CardInfo.Shown kept in step.
void ShowFace(int slot);
void ShowBack(int slot);

}  // namespace playtable

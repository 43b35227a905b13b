#pragma once
// What the muggins procedures share about the main window's widgets: the pictures by key, the
// colours of the two sides and the looks of a count box.
#include <QString>
#include <cstdint>

class QLineEdit;
namespace platform {
class Image;
}

namespace muggins {

// The picture of that key from the main window's muggins list, in the current language.
void SetButtonPicture(platform::Image* button, const QString& key);
// The colour of a seat: the fore colour of its name label.
uint32_t SeatColour(int seat);
// Text colour of a count box.
void SetBoxColour(QLineEdit* box, uint32_t rgb);
// The keyboard focus, only while the main window shows.
void FocusBox(QLineEdit* box);
// Hides the count box and Muggins button of a slot, or its Accept and Decline pair.
void HideSlotEntry(int slot);
void HideVerdictPair(int slot);
// The text of a count box as a number.
int16_t BoxCount(int slot);

}  // namespace muggins

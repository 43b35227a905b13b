#pragma once
// The caption sets of the two windows that stay loaded: the main window and the scoring pad.
// Each applies the French set for language 1, nothing for language 2 and the English set for
// every other language.

class FrmCrib;
class FrmPad;

// Menus and labels of the main window, then the game speed note (English and French only) and,
// whatever the language, the star strips beside the new name captions.
void TranslateMainForm(FrmCrib& Form);
// The scoring pad's caption and menus.
void TranslatePadForm(FrmPad& Form);

#pragma once
// The layout that scales every control of the main window to the window size.

// The one entry to the layout (resize events, the delayed-layout timer, the stretch option).
void ResizeMainWindow();
// The two passes of the layout.
void LayoutPlayArea();
void LayoutBoardArea();
// Lays the 51 deck pictures face down as a fanned stack; Clickable gives them the hand pointer
// when the player deals.
void StackDeck(bool clickable);

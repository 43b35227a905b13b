#pragma once
// The main window's menus: the enabling rules applied when a top-level menu opens, and the
// commands whose windows exist.

class FrmCrib;

// Connects the menus of the main window to their handlers.
void ConnectMenus(FrmCrib& window);

// Enabling when a top-level menu opens.
void mnuFile_Click();
void mnuOptions_Click();
void mnuHelpMain_Click();

// Commands.
// New/Load Player: the selection window, then the chosen player at the table.
void mnuUserName_Click();
void mnuRenamePlayer_Click();
void mnuBoardType_Click(int index);
void mnuViewScoringPad_Click();
void mnuHomePage_Click();
void mnuReviewUpdatesInfo_Click();

#pragma once
// The statistics resets: of the player's own averages, of all averages, and of all averages and
// trophies, over the records in use and the computer opponents' files.

// Average reset (and trophies with ResetTrophies) of every roster record of "cmc.dat"; records
// past the tenth are freed. The extension records up to the last one written lose their tallies,
// spare texts and best pegging of a hand.
void ResetComputerStats(bool resetTrophies);
// The on-line reset (and trophies with ResetTrophies) of every record of "cmo.dat".
void ResetOnlineComputerStats(bool resetTrophies);

// The three resets the statistics window offers; Online sends a reset copy of the opponent's
// records to the on-line computer files, and the opponent in memory and the roster files stay as
// they were.
void ResetMyAverages();
void ResetAllAverages(bool online, bool resetTrophies);

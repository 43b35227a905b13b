#pragma once
// The names of the ten computer opponents in the options dialog: read from the roster file into
// the ten boxes, and the changed ones written back at their slots.
#include <QString>
#include <array>

class FrmOptions;

void LoadOpponentNames(FrmOptions& f);
void SaveOpponentNames(FrmOptions& f);

// Why the name typed for roster slot Index (0..9) cannot be taken, "" when it can: the player
// files cannot hold it, it is the current player's (letter case aside), another slot holds it
// already (letter case aside), or it is one of the messages composed with names. Names holds the
// name each slot will carry.
QString OpponentNameProblem(const QString& name, int index, const std::array<QString, 10>& names);

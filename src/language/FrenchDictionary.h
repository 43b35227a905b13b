#pragma once
// The French texts of the English keys.
#include <QString>

// The French text of Key, or "" when the dictionary has no row for it. Keys match exactly.
QString TranslateFrench(const QString& key);

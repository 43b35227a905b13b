#pragma once
// The per-user settings store: string values by section and key under the application name
// "Brannock".
#include <QString>

namespace platform {

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = {});
void SaveSetting(const QString& section, const QString& key, const QString& value);
void DeleteSetting(const QString& section, const QString& key);

// A value read as a number; a value that cannot be read as a number gives the default.
double GetSettingNumber(const QString& section, const QString& key, double defaultValue);
// The same, held to a range: a value below lowest or above highest (a hand-edited "1e30") gives
// the default too.
double GetSettingNumber(const QString& section, const QString& key, double defaultValue, double lowest, double highest);
// Writes a number as the shortest text of its single-precision value ("11445", "5722.5").
void SaveNumberSetting(const QString& section, const QString& key, double value);

// Tests keep their settings in a file of their own (an empty path goes back to the user's store).
void UseSettingsFile(const QString& iniPath);

}  // namespace platform

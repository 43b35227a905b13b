#include "platform/Settings.h"

#include "platform/Numbers.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace platform {

namespace {

QString gSettingsFile;  // empty: the user's own store

std::unique_ptr<QSettings> OpenStore()
{
    if (gSettingsFile.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brannock"),
                                           QStringLiteral("Brannock"));
    return std::make_unique<QSettings>(gSettingsFile, QSettings::IniFormat);
}

// The store reads "/" and "\" in a name as sub-sections; a player's name used as a key may hold
// them, so they are written escaped and every name stays one key.
QString StoreName(QString name)
{
    name.replace(u'%', QStringLiteral("%25"));
    name.replace(u'/', QStringLiteral("%2F"));
    name.replace(u'\\', QStringLiteral("%5C"));
    return name;
}

QString StoreKey(const QString& section, const QString& key)
{
    return StoreName(section) + u'/' + StoreName(key);
}

}  // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant value = OpenStore()->value(StoreKey(section, key));
    if (!value.isValid()) return defaultValue;
    // A hand-edited value with commas is read back as a list; it is still one text to us.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    auto store = OpenStore();
    store->setValue(StoreKey(section, key), value);
    store->sync();
}

void DeleteSetting(const QString& section, const QString& key)
{
    auto store = OpenStore();
    store->remove(StoreKey(section, key));
    store->sync();
}

double GetSettingNumber(const QString& section, const QString& key, double defaultValue)
{
    const QString text = GetSetting(section, key);
    return IsNumeric(text) ? LeadingNumber(text) : defaultValue;
}

double GetSettingNumber(const QString& section, const QString& key, double defaultValue, double lowest, double highest)
{
    const double value = GetSettingNumber(section, key, defaultValue);
    return value >= lowest && value <= highest ? value : defaultValue;
}

void UseSettingsFile(const QString& iniPath)
{
    gSettingsFile = iniPath;
}

void SaveNumberSetting(const QString& section, const QString& key, double value)
{
    SaveSetting(section, key, FormatSingle(static_cast<float>(value)));
}

}  // namespace platform

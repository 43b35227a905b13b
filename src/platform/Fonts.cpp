#include "platform/Fonts.h"

#include <QHash>

namespace platform {

QString FontFamily(const QString& faceName)
{
    // Liberation faces share the metrics of the faces they replace; the two bitmap faces of the
    // windows get the closest outline faces.
    static const QHash<QString, QString> table = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("small fonts"), QStringLiteral("Liberation Sans Narrow")},
    };
    return table.value(faceName.toLower(), faceName);
}

}  // namespace platform

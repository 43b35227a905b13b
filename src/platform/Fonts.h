#pragma once
// The font faces the windows name, and the installed faces that stand in for them (metric-close
// where such a face exists).
#include <QString>

namespace platform {

// The installed family for a face name the windows use; unknown names pass through.
QString FontFamily(const QString& faceName);

}  // namespace platform

#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {

namespace {

// Loaded at the first switch to French and kept with the application; installed only while
// French is chosen.
QPointer<QTranslator> gFrench;
bool gInstalled = false;

QTranslator* FrenchTranslator()
{
    if (!gFrench) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return nullptr;
        }
        gFrench = translator;
    }
    return gFrench;
}

}  // namespace

void UseFrenchQtTexts(bool on)
{
    if (!QCoreApplication::instance() || on == gInstalled) return;
    if (!on) {
        if (gFrench) QCoreApplication::removeTranslator(gFrench);
        gInstalled = false;
        return;
    }
    if (QTranslator* french = FrenchTranslator()) gInstalled = QCoreApplication::installTranslator(french);
}

}  // namespace platform

#pragma once
// The splash window shown while the program starts.
#include "platform/Widgets.h"

#include <QWidget>

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    FrmSplash();
    platform::Image* Image1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

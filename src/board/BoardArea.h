#pragma once
// The inner size of the board frame, in twips: the frame's border takes a pixel on each side.
#include "mainwindow/frmCrib.h"
#include "platform/Numbers.h"

inline double BoardInnerWidth(const FrmCrib& f)
{
    const double border = f.pctBoard->BorderStyle() == 1 ? 2 * platform::kTwipsPerPixel : 0;
    return f.pctBoard->Width() - border;
}

inline double BoardInnerHeight(const FrmCrib& f)
{
    const double border = f.pctBoard->BorderStyle() == 1 ? 2 * platform::kTwipsPerPixel : 0;
    return f.pctBoard->Height() - border;
}

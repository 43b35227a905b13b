#include "platform/Sprites.h"

#include <algorithm>

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

bool IsRgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

// Calls Apply(destPixel, sourceX, sourceY) for every pixel of the rectangle (X, Y, Width, Height)
// of Dest that lies on Dest and whose source pixel (from the source's corner) lies on Source.
template <typename Apply>
void ForEachPixel(QImage& dest, int32_t x, int32_t y, const QImage& source, int32_t sourceX, int32_t sourceY,
                  int32_t width, int32_t height, Apply apply)
{
    if (!IsRgb32(dest) || !IsRgb32(source) || width <= 0 || height <= 0) return;
    const int64_t top = std::max<int64_t>({0, -int64_t{y}, -int64_t{sourceY}});
    const int64_t left = std::max<int64_t>({0, -int64_t{x}, -int64_t{sourceX}});
    const int64_t bottom = std::min<int64_t>({height, int64_t{dest.height()} - y, int64_t{source.height()} - sourceY});
    const int64_t right = std::min<int64_t>({width, int64_t{dest.width()} - x, int64_t{source.width()} - sourceX});
    for (int64_t row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(dest.scanLine(static_cast<int>(y + row)));
        for (int64_t column = left; column < right; ++column)
            apply(line[x + column], static_cast<int>(sourceX + column), static_cast<int>(sourceY + row));
    }
}

}  // namespace

void CopyPixels(QImage& Dest, int32_t X, int32_t Y, const QImage& Source, int32_t SourceX, int32_t SourceY,
                int32_t Width, int32_t Height)
{
    ForEachPixel(Dest, X, Y, Source, SourceX, SourceY, Width, Height, [&Source](QRgb& pixel, int sx, int sy) {
        pixel = reinterpret_cast<const QRgb*>(Source.constScanLine(sy))[sx];
    });
}

void DrawSprite(QImage& DestDC, const QImage& MaskDC, const QImage& SpriteDC, int32_t X, int32_t Y, int32_t Width,
                int32_t Height)
{
    if (!IsRgb32(SpriteDC)) return;
    const int32_t w = std::min({Width, MaskDC.width(), SpriteDC.width()});
    const int32_t h = std::min({Height, MaskDC.height(), SpriteDC.height()});
    ForEachPixel(DestDC, X, Y, MaskDC, 0, 0, w, h, [&MaskDC, &SpriteDC](QRgb& pixel, int sx, int sy) {
        const QRgb mask = reinterpret_cast<const QRgb*>(MaskDC.constScanLine(sy))[sx];
        const QRgb sprite = reinterpret_cast<const QRgb*>(SpriteDC.constScanLine(sy))[sx];
        // The colour channels only: the surface stays opaque.
        pixel = (((pixel & mask) ^ sprite) & ~kOpaque) | kOpaque;
    });
}

void MoveSprite(QImage& DestDC, QImage& SaveDC, const QImage& MaskDC, const QImage& SpriteDC, int32_t X, int32_t Y,
                int32_t Width, int32_t Height, bool& HasSaved, int32_t& SavedX, int32_t& SavedY)
{
    if (HasSaved) CopyPixels(DestDC, SavedX, SavedY, SaveDC, 0, 0, Width, Height);
    // The save surface mirrors the sprite's rectangle: pixels of it that lie off the surface are
    // never restored.
    CopyPixels(SaveDC, 0, 0, DestDC, X, Y, Width, Height);
    DrawSprite(DestDC, MaskDC, SpriteDC, X, Y, Width, Height);
    HasSaved = true;
    SavedX = X;
    SavedY = Y;
}

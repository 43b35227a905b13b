#pragma once
// Masked sprites on raster surfaces: a sprite picture that is black around its figure and a mask
// that is white around it and black inside. Drawing ANDs the mask into the surface, which blacks
// out the figure's place, then XORs the sprite in, which colours it; the surface around the figure
// is left as it was. Surfaces are 32-bit RGB images; rectangles partly off a surface are clipped.
#include <QImage>

#include <cstdint>

// Draws the sprite (Width x Height pixels from the top-left corner of Mask and Sprite) at (X, Y).
void DrawSprite(QImage& DestDC, const QImage& MaskDC, const QImage& SpriteDC, int32_t X, int32_t Y, int32_t Width,
                int32_t Height);

// Moves a sprite over a surface: puts back the patch saved under its last place (when HasSaved),
// saves the patch under its new place into SaveDC, draws it there and records that place. Ending an
// animation is copying SaveDC back at (SavedX, SavedY); clear HasSaved before starting a new one.
void MoveSprite(QImage& DestDC, QImage& SaveDC, const QImage& MaskDC, const QImage& SpriteDC, int32_t X, int32_t Y,
                int32_t Width, int32_t Height, bool& HasSaved, int32_t& SavedX, int32_t& SavedY);

// Copies Width x Height pixels from (SourceX, SourceY) of Source to (X, Y) of Dest, clipped to both.
void CopyPixels(QImage& Dest, int32_t X, int32_t Y, const QImage& Source, int32_t SourceX, int32_t SourceY,
                int32_t Width, int32_t Height);

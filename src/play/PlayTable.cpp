#include "play/PlayTable.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/Numbers.h"

namespace playtable {

void ShowPrompt(const QString& key)
{
    if (!frmCrib) return;
    frmCrib->lblInfo->Tag = key;
    frmCrib->lblInfo->SetCaption(Translate(key, {}));
}

int16_t RunningCount()
{
    if (!frmCrib) return 0;
    return static_cast<int16_t>(platform::RoundHalfEven(platform::LeadingNumber(frmCrib->lblTotal->Caption())));
}

void SetRunningCount(int count)
{
    if (frmCrib) frmCrib->lblTotal->SetCaption(QString::number(count));
}

void ShowFace(int slot)
{
    CardInfo& card = TableCards[slot];
    if (frmCrib && frmCrib->imgPlay[slot]) {
        const QPixmap face = CardFacePicture(card.ImageIndex, LargeCards == kTrue);
        if (!face.isNull() && frmCrib->imgPlay[slot]->PictureKey() != face.cacheKey())
            frmCrib->imgPlay[slot]->SetPicture(face);
    }
    card.Shown = card.ImageIndex;
}

void ShowBack(int slot)
{
    if (frmCrib && frmCrib->imgPlay[slot]) {
        const QPixmap back = CardBackPicture(LargeCards == kTrue);
        if (!back.isNull() && frmCrib->imgPlay[slot]->PictureKey() != back.cacheKey())
            frmCrib->imgPlay[slot]->SetPicture(back);
    }
    TableCards[slot].Shown = 0;
}

}  // namespace playtable

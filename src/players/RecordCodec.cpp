/*
 * Turns player and extension records into the bytes of their file slots and back, and checks a
 * decoded saved game before it can reach the table. One set of Walk functions lists each record's
 * members in layout order. Encode drives them with a Writer that appends bytes, and Decode drives
 * them with a Reader that consumes bytes, so both directions follow the same layout. The Reader
 * stops at its first fault, and Decode changes the caller's record only when the whole walk
 * succeeded. SavedGameIsValid and its helpers only read a GameBlock and bound its seats, cards,
 * pegs and positions.
 */
#include "players/RecordCodec.h"

#include "platform/Files.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace records {

namespace {

// A fixed text member: its width travels with it.
template <typename S>
struct Fixed {
    // Held by reference, so the writer reads the record's own text and the reader fills it in
    // place.
    S& text;
    // The exact byte count of the member in the slot, whatever the text's length.
    int width;
};

// Appends the encoding of each member it is handed.
class Writer {
public:
    QByteArray bytes;

    // Copies the value's in-memory bytes, so the slot holds exactly sizeof(T) bytes: 2 for int16,
    // 4 for int32 and float, 8 for double.
    template <typename T>
    void raw(T value)
    {
        static_assert(std::is_arithmetic_v<T>);
        char buffer[sizeof(T)];
        std::memcpy(buffer, &value, sizeof(T));  // the files are little-endian, as is every host we build for
        bytes.append(buffer, sizeof(T));
    }

    void operator()(const int16_t& v) { raw(v); }
    void operator()(const int32_t& v) { raw(v); }
    void operator()(const float& v) { raw(v); }
    void operator()(const double& v) { raw(v); }
    // A length prefix and then the bytes; for example, a three-byte text takes 2 + 3 = 5 bytes.
    void operator()(const QString& text)
    {
        const QByteArray encoded = platform::ToCp1252(text);
        // A text too long for its length field cannot fit any slot: the record comes out too long.
        raw(static_cast<int16_t>(encoded.size() > 0x7FFF ? 0x7FFF : encoded.size()));
        bytes.append(encoded);
    }
    // Cuts the encoded bytes to the width and pads with spaces, so the slot size never depends on
    // the text. At width 500, a 3-byte text gets 497 spaces and a 600-byte text loses its last 100
    // bytes.
    void operator()(const Fixed<const QString>& f)
    {
        QByteArray encoded = platform::ToCp1252(f.text).left(f.width);
        encoded.append(QByteArray(f.width - encoded.size(), ' '));
        bytes.append(encoded);
    }
    // The type code always goes first, then a payload whose size the code picks. Int32 takes 2 + 4
    // = 6 bytes, Bool shares Int16's 2-byte payload, and Text adds its own length prefix.
    void operator()(const Tagged& t)
    {
        raw(t.type);
        switch (t.type) {
        case Tagged::Int16:
        case Tagged::Bool: raw(static_cast<int16_t>(t.number)); break;
        case Tagged::Int32: raw(static_cast<int32_t>(t.number)); break;
        case Tagged::Single: raw(static_cast<float>(t.number)); break;
        case Tagged::Double: raw(t.number); break;
        case Tagged::Text: (*this)(t.text); break;
        default: break;  // Empty, and anything else is written as Empty
        }
    }
};

// Reads members back; after the first fault it reads nothing more and `ok` stays false.
class Reader {
public:
    // Keeps only a reference to the bytes, so they must outlive the reader; Decode's parameter
    // does.
    explicit Reader(const QByteArray& b) : bytes(b) {}
    const QByteArray& bytes;
    // The offset of the next unread byte; it never passes bytes.size().
    qsizetype pos = 0;
    bool ok = true;

    // Checks that n bytes remain without moving pos. Subtracting pos from the size avoids adding
    // pos and n. Once false, it stays false. Example: with 10 bytes at pos 8, asking for 4 fails
    // because 4 > 2.
    bool take(qsizetype n)
    {
        if (!ok || n < 0 || n > bytes.size() - pos) return ok = false;
        return true;
    }
    template <typename T>
    T raw()
    {
        // The zero value is returned when the bytes run out, so the members still get a defined
        // value.
        T value{};
        if (!take(sizeof(T))) return value;
        std::memcpy(&value, bytes.constData() + pos, sizeof(T));
        pos += static_cast<qsizetype>(sizeof(T));
        return value;
    }

    void operator()(int16_t& v) { v = raw<int16_t>(); }
    void operator()(int32_t& v) { v = raw<int32_t>(); }
    void operator()(float& v) { v = raw<float>(); }
    void operator()(double& v) { v = raw<double>(); }
    void operator()(QString& text)
    {
        // After an earlier fault this is 0, and take() still fails because ok is false. A negative
        // length also fails in take().
        const int16_t length = raw<int16_t>();
        if (!take(length)) return;
        text = platform::FromCp1252(bytes.mid(pos, length));
        pos += length;
    }
    void operator()(const Fixed<QString>& f)
    {
        if (!take(f.width)) return;
        f.text = platform::FromCp1252(bytes.mid(pos, f.width));
        pos += f.width;
    }
    // Reads into a local value; an unknown type code marks the read failed and returns before t is
    // assigned.
    void operator()(Tagged& t)
    {
        Tagged value;
        value.type = raw<int16_t>();
        switch (value.type) {
        case Tagged::Empty: break;
        case Tagged::Int16:
        case Tagged::Bool: value.number = raw<int16_t>(); break;
        case Tagged::Int32: value.number = raw<int32_t>(); break;
        case Tagged::Single: value.number = raw<float>(); break;
        case Tagged::Double: value.number = raw<double>(); break;
        case Tagged::Text: (*this)(value.text); break;
        default: ok = false; return;
        }
        t = value;
    }
};

// One list of the members of each record, walked by the writer and by the reader alike.
template <typename IO, typename C>
void Walk(IO& io, C& card)
    requires std::is_same_v<std::remove_const_t<C>, CardInfo>
{
    io(card.Suit), io(card.Value), io(card.ImageIndex), io(card.Rank);
    io(card.Played), io(card.Owner), io(card.Visible), io(card.Shown);
}

// The order of the io calls in each Walk is the byte layout itself, and reordering them changes
// the file format. The requires clause accepts both const and non-const records, so the writer
// walks const members and the reader walks mutable ones.
template <typename IO, typename P>
void Walk(IO& io, P& point)
    requires std::is_same_v<std::remove_const_t<P>, PegPoint>
{
    io(point.X), io(point.Y);
}

template <typename IO, typename S>
void Walk(IO& io, S& image)
    requires std::is_same_v<std::remove_const_t<S>, CardImageState>
{
    io(image.Left), io(image.Top), io(image.Visible), io(image.Shown), io(image.MousePointer);
}

// Numbers, texts and tagged values go straight to io; any other element is a struct handed to its
// own Walk.
template <typename IO, typename Array>
void WalkAll(IO& io, Array& items)
{
    for (auto& item : items) {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(item)>> ||
                      std::is_same_v<std::remove_cvref_t<decltype(item)>, QString> ||
                      std::is_same_v<std::remove_cvref_t<decltype(item)>, Tagged>)
            io(item);
        else
            Walk(io, item);
    }
}

// The two-dimensional hole tables are walked row by row, in row order.
template <typename IO, typename B>
void Walk(IO& io, B& g)
    requires std::is_same_v<std::remove_const_t<B>, GameBlock>
{
    io(g.OpponentName);
    io(g.SaveOnExit), io(g.SoundOff), io(g.SpareInteger);
    WalkAll(io, g.PlayPile);
    io(g.PileCount), io(g.CardBack), io(g.PlayTurn), io(g.ComputerPlayLeft), io(g.HumanPlayLeft), io(g.GameWinner);
    WalkAll(io, g.TableCards);
    io(g.Dealer), io(g.GameStage), io(g.FirstCutter), io(g.SpareLong), io(g.HandSpriteY), io(g.HandSpriteX);
    WalkAll(io, g.HandSpriteVelocity);
    io(g.HandSpriteMode);
    WalkAll(io, g.SpareLongs);
    WalkAll(io, g.SpareVariants);
    WalkAll(io, g.PegHole1), WalkAll(io, g.PegHole2);
    WalkAll(io, g.PegPos1), WalkAll(io, g.PegPos2);
    WalkAll(io, g.PegStep1), WalkAll(io, g.PegStep2);
    WalkAll(io, g.PegTicks1), WalkAll(io, g.PegTicks2);
    io(g.PlayerSeat);
    for (auto& row : g.BoardHoles) WalkAll(io, row);
    for (auto& row : g.WinPegHoles) WalkAll(io, row);
    WalkAll(io, g.GamesWon), WalkAll(io, g.Scores), WalkAll(io, g.BackPegHoles), WalkAll(io, g.MovingPeg);
    WalkAll(io, g.DeckImages), WalkAll(io, g.PlayImages);
    io(g.CribLabelKey), io(g.InfoLabelKey), io(g.PlayLineVisible), io(g.RunningTotalCaption), io(g.RunningTotalVisible);
    WalkAll(io, g.ScoreCaptions), WalkAll(io, g.ScoreVisible), WalkAll(io, g.ScoreBold), WalkAll(io, g.ScoreBorder);
    WalkAll(io, g.SpareIntegers);
    io(g.LongMatch);
    io(g.BoardOption), io(g.PadVisible), io(g.BackgroundColor), io(g.FontColor), io(g.LineColor);
    io(g.BoldScoreColors), io(g.AllowDoubleSkunks), io(g.MugginsState);
}

// The game block is walked first, so its bytes open every player slot.
template <typename IO, typename R>
void Walk(IO& io, R& r)
    requires std::is_same_v<std::remove_const_t<R>, PlayerRecord>
{
    Walk(io, r.Game);
    io(r.Name);
    io(r.GamesPlayed), io(r.Trophies), io(r.Wins), io(r.MatchesLost), io(r.Losses);
    io(r.AvgMarginOfVictory), io(r.AvgMarginOfDefeat), io(r.Skunks), io(r.Skunked);
    io(r.HandsCounted), io(r.CribsCounted), io(r.HandAvg), io(r.CribAvg);
    io(r.BestHand), io(r.BestCrib), io(r.RecordNumber);
    io(r.GameSpeed), io(r.ShowMyStars), io(r.AvgPointsPegging), io(r.AvgPointsLostPegging);
    io(r.CurrentWins), io(r.CurrentLosses), io(r.Language), io(r.LegacyText2), io(r.LegacyText3);
    io(r.ShowScoreBesideBoard), io(r.MugginsDuringCount);
    WalkAll(io, r.SpareVariants);
}

// S follows the record's constness, so the writer gets Fixed<const QString> and the reader gets
// Fixed<QString>, each matching its operator(). Every fixed text here has width kListTextWidth.
template <typename IO, typename E>
void Walk(IO& io, E& e)
    requires std::is_same_v<std::remove_const_t<E>, ExtensionRecord>
{
    using S = std::conditional_t<std::is_const_v<E>, const QString, QString>;
    auto fixed = [&io](S& text) { io(Fixed<S>{text, kListTextWidth}); };
    fixed(e.WinsAgainst), fixed(e.LossesAgainst), fixed(e.SpareText3), fixed(e.SpareText4);
    fixed(e.BackgroundMusicName), fixed(e.SoundSetSelection);
    for (auto& text : e.SpareTexts) fixed(text);
    io(e.AlternateCrib), io(e.AllowReDeal), io(e.BestPointsPegging), io(e.DifficultyLevel), io(e.NoOpponentCheer);
    io(e.ShowKeyShortcuts), io(e.MiscountOdds), io(e.NoAnimation), io(e.CribRule), io(e.TrophyDisplayMode);
    io(e.TurnOverPlayedSaved), io(e.StretchCardsSaved);
    WalkAll(io, e.SpareIntegers);
    WalkAll(io, e.SpareDoubles);
}

// The reserve is only capacity, set to the larger slot length. The returned size is whatever the
// walk appended and may exceed the player slot.
template <typename Record>
QByteArray Encode(const Record& record)
{
    Writer writer;
    writer.bytes.reserve(kExtensionSlotLength);
    Walk(writer, record);
    return writer.bytes;
}

// Decodes into a fresh record, so on failure the caller's record is untouched. Any bytes after the
// last member are never read.
template <typename Record>
bool Decode(const QByteArray& bytes, Record& record)
{
    Record decoded;
    Reader reader(bytes);
    Walk(reader, decoded);
    if (!reader.ok) return false;
    record = std::move(decoded);
    return true;
}

// Both bounds are inclusive: InRange(1, -1, 1) and InRange(-1, -1, 1) are true, and InRange(2, -1,
// 1) is false.
bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Positions on the table are twips of a window; anything beyond this is not a position.
bool IsPosition(float value)
{
    // NaN and infinities fail through isfinite. 1.0e6 passes and 1.5e6 fails.
    return std::isfinite(value) && std::fabs(value) <= 1.0e6f;
}

// Played and Visible are not checked; every other field must fall in its inclusive range.
bool CardIsValid(const CardInfo& card)
{
    return InRange(card.Suit, -1, 4) && InRange(card.Value, -1, 10) && InRange(card.ImageIndex, -1, 52) &&
           InRange(card.Rank, -1, 13) && InRange(card.Owner, -1, 3) && InRange(card.Shown, 0, 52);
}

bool PegsAreValid(const std::array<int16_t, 3>& holes, const std::array<PegPoint, 3>& positions,
                  const std::array<PegPoint, 3>& steps, const std::array<int16_t, 3>& ticks)
{
    for (int peg = 0; peg < 3; ++peg) {
        const auto i = static_cast<size_t>(peg);
        // The first two pegs take holes -1 to 121 and the third takes 0 to 10. So holes {121, -1,
        // 10} pass, and {0, 0, 11} fail on the third peg.
        if (!(peg < 2 ? InRange(holes[i], -1, 121) : InRange(holes[i], 0, 10))) return false;
        if (!IsPosition(positions[i].X) || !IsPosition(positions[i].Y)) return false;
        if (!IsPosition(steps[i].X) || !IsPosition(steps[i].Y)) return false;
        // Ticks have only a lower bound.
        if (ticks[i] < -1) return false;
    }
    return true;
}

// Visible and MousePointer are not checked.
bool ImageIsValid(const CardImageState& image)
{
    return IsPosition(image.Left) && IsPosition(image.Top) && InRange(image.Shown, 0, 52);
}

// Single, Double, Bool and Text are rejected here, so a later toInt() reads a whole-number code.
bool IsWholeNumber(const Tagged& value)
{
    return value.type == Tagged::Empty || value.type == Tagged::Int16 || value.type == Tagged::Int32;
}

}  // namespace

QByteArray EncodePlayerRecord(const PlayerRecord& record)
{
    return Encode(record);
}

bool DecodePlayerRecord(const QByteArray& bytes, PlayerRecord& record)
{
    return Decode(bytes, record);
}

QByteArray EncodeExtensionRecord(const ExtensionRecord& record)
{
    return Encode(record);
}

bool DecodeExtensionRecord(const QByteArray& bytes, ExtensionRecord& record)
{
    return Decode(bytes, record);
}

// Counts QString characters, not encoded bytes. "abc" at width 5 becomes "abc  ", and at width 2
// it becomes "ab".
QString FixedText(const QString& text, int width)
{
    return text.size() >= width ? text.left(width) : text + QString(width - text.size(), QLatin1Char(' '));
}

// Returns false at the first failing check, so the order of the checks does not change the result.
bool SavedGameIsValid(const GameBlock& g)
{
    if (!InRange(g.PlayerSeat, 0, 1) || !InRange(g.Dealer, 0, 1) || !InRange(g.PlayTurn, 0, 1) ||
        !InRange(g.FirstCutter, 0, 1) || !InRange(g.GameWinner, -1, 1) || !InRange(g.GameStage, 0, 13) ||
        !InRange(g.PileCount, 0, 8))
        return false;
    // The tagged value must be a whole-number type before its toInt() is bounded to 0 to 71.
    if (!IsWholeNumber(g.MugginsState) || !InRange(g.MugginsState.toInt(), 0, 71)) return false;
    if (!IsPosition(g.ComputerPlayLeft) || !IsPosition(g.HumanPlayLeft)) return false;
    // The velocity only needs to be finite; it has no magnitude bound.
    if (!std::isfinite(g.HandSpriteVelocity[0]) || !std::isfinite(g.HandSpriteVelocity[1])) return false;
    for (const CardInfo& card : g.PlayPile)
        if (!CardIsValid(card)) return false;
    for (const CardInfo& card : g.TableCards)
        if (!CardIsValid(card)) return false;
    if (!PegsAreValid(g.PegHole1, g.PegPos1, g.PegStep1, g.PegTicks1) ||
        !PegsAreValid(g.PegHole2, g.PegPos2, g.PegStep2, g.PegTicks2))
        return false;
    // Checks each seat's wins, score, back-peg hole and moving-peg flag.
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        if (!InRange(g.GamesWon[s], 0, 10) || !InRange(g.Scores[s], 0, 121) || !InRange(g.BackPegHoles[s], -1, 121) ||
            !InRange(g.MovingPeg[s], 0, 1))
            return false;
    }
    for (const CardImageState& image : g.DeckImages)
        if (!ImageIsValid(image)) return false;
    for (const CardImageState& image : g.PlayImages)
        if (!ImageIsValid(image)) return false;
    // Only the borders are checked among the score label arrays; captions, visibility and bold are
    // taken as read.
    for (int16_t border : g.ScoreBorder)
        if (!InRange(border, 0, 1)) return false;
    return true;
}

}  // namespace records

// What the schematic picture promises, checked on the committed asset: its line art is
// exactly the gate symbols, wires and dots; the wires connect the gates as the circuits
// do; every indicator of the window lands on its wire; nothing lies under a control; and
// the faint fringe stays faint and near the lines.
//
// The gates, glyphs, wires, dots and connections below are written down independently of
// the generator's tables, so that a slip in those tables shows up here.
#include "AssetPicture.h"

#include <QSet>
#include <QTest>

#include <array>
#include <string_view>
#include <vector>

using namespace asset_picture;

namespace {

// All four edges are inclusive, so a rectangle 39 pixels wide has right = left + 38. Loops over a
// Rect therefore run to <= right and <= bottom.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;

    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    // Because the edges are inclusive, two rectangles that share just one column or row already
    // count as intersecting.
    bool Intersects(const Rect &other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

// A control's client rectangle on the picture, which shows from client pixel (100, 25).
Rect OnPicture(int clientLeft, int clientTop, int width, int height) {
    // Subtracting 100 and 25 turns client coordinates into picture coordinates, and the -1 keeps
    // right and bottom inclusive. A 15 by 20 control at client (310, 145) becomes columns 210 to
    // 224 and rows 120 to 139.
    return {clientLeft - 100, clientTop - 25, clientLeft - 100 + width - 1, clientTop - 25 + height - 1};
}

// Positions are picture pixels of the box's top-left corner, the mark's top-left corner, the two
// input rows and the output wire's first column. The last five are stored rather than derived
// because they don't sit at one fixed offset: the mark starts 15 or 16 columns into the box, the
// upper input 4 or 5 rows down.
struct Gate {
    std::string_view name;
    int left;
    int top;
    int markLeft;
    int markTop;
    int upperInputRow;
    int lowerInputRow;
    int outputFirstColumn;

    // The outline is 39 pixels a side. For A1 it covers columns 279 to 317 and rows 161 to 199.
    Rect Box() const { return {left, top, left + 38, top + 38}; }
    // The bubble's 11 by 11 square begins on the box's own right column, so the two rectangles
    // overlap by one column. For A1 it covers columns 317 to 327 and rows 175 to 185.
    Rect Bubble() const { return {left + 38, top + 14, left + 48, top + 24}; }
    int BubbleRight() const { return left + 48; }
    // This is the middle row of both the box and the bubble: 19 rows below the box's top, 5 below
    // the bubble's. For A1 it is row 180.
    int OutputRow() const { return top + 19; }
};

// The names must stay string literals: gateRows and gateIndicator pass name.data() on as a C
// string, which needs the terminating zero that a string_view alone does not promise.
constexpr std::array<Gate, 12> kGates{{
    {"A1", 279, 161, 294, 173, 166, 194, 327},
    {"A2", 384, 125, 400, 137, 130, 158, 432},
    {"A3", 383, 196, 399, 208, 201, 229, 431},
    {"A4", 490, 161, 505, 173, 165, 194, 538},
    {"B1", 211, 390, 226, 402, 395, 423, 258},
    {"B2", 301, 354, 317, 366, 359, 387, 349},
    {"B3", 300, 425, 316, 437, 430, 458, 348},
    {"B4", 389, 390, 404, 402, 394, 423, 437},
    {"B5", 478, 341, 493, 353, 346, 374, 526},
    {"B6", 565, 305, 581, 317, 310, 338, 613},
    {"B7", 564, 376, 580, 388, 381, 409, 612},
    {"B8", 650, 341, 665, 353, 345, 374, 698},
}};

// An unknown name ends the whole test program through qFatal, which does not return, so callers
// may use the reference unchecked. It refers into kGates and stays valid for the program's life.
const Gate &GateNamed(const QString &name) {
    for (const Gate &gate : kGates)
        if (QLatin1String(gate.name.data(), qsizetype(gate.name.size())) == name)
            return gate;
    qFatal("no gate %s", qPrintable(name));
}

// 'X' is ink. Marks from their top-left pixel; bubbles from the box's right column and the
// bubble's top row; dots from column -4 and row -3 of their centre.
constexpr std::array<std::string_view, 14> kMark{
    "..XXXX....", ".XX..XX...", ".X....X...", ".X....X...", ".X...XX...", "..XXXX....", ".XXX......",
    "XX.X....X.", "X...X..XX.", "X....XXX..", "X.....XX..", "X.....X...", ".X...XXXX.", "..XXXX..XX",
};
// Column 0 is ink on every row because it is the box's right edge. The last column is ink only on
// rows 4 to 6, the output row and its two neighbours, which gateIndicator relies on when a circle
// starts on that column.
constexpr std::array<std::string_view, 11> kBubble{
    "X...XXX....", "X.XX...XX..", "XX.......X.", "XX.......X.", "X.........X", "X.........X",
    "X.........X", "XX.......X.", "XX.......X.", "X.XX...XX..", "X...XXX....",
};
constexpr std::array<std::string_view, 7> kDot{
    "..XXXXX.", ".XXXXXXX", ".XXXXXXX", "XXXXXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX.",
};

// Any position outside the pattern counts as no ink, negative ones included. gateMark depends on
// this, since it asks about every pixel inside a box while the mark fills only 10 by 14 of them.
template <std::size_t N> bool PatternInk(const std::array<std::string_view, N> &rows, int column, int row) {
    return row >= 0 && row < int(N) && column >= 0 && column < int(rows[std::size_t(row)].size()) &&
           rows[std::size_t(row)][std::size_t(column)] == 'X';
}

// The fifty wire segments, signal by signal: along a row over columns first..last, or
// along a column over rows first..last.
struct Segment {
    // When set, line is a row and first and last are columns; otherwise line is a column and first
    // and last are rows. Both ends are inclusive.
    bool alongRow;
    int line;
    int first;
    int last;
};

// Row and Column keep the table readable: Row(180, 327, 371) is row 180 from column 327 to 371,
// and Column(371, 158, 201) then crosses its last pixel. Segments of one signal share such corner
// pixels, and a segment that enters a gate ends on the box's left column.
constexpr Segment Row(int row, int first, int last) { return {true, row, first, last}; }
constexpr Segment Column(int column, int first, int last) { return {false, column, first, last}; }

// clang-format off
constexpr std::array<Segment, 50> kSegments{{
    Row(130, 224, 384), Column(268, 127, 166), Row(166, 268, 279),                     // switch 1
    Row(229, 224, 383), Column(268, 194, 232), Row(194, 268, 279),                     // switch 2
    Row(180, 327, 371), Column(371, 158, 201), Row(158, 371, 384), Row(201, 371, 383), // A1
    Row(144, 432, 484), Column(484, 144, 165), Row(165, 484, 490),                     // A2
    Row(215, 431, 484), Column(484, 194, 215), Row(194, 484, 490),                     // A3
    Row(180, 538, 588),                                                                // A4
    Row(310, 161, 565), Column(467, 307, 346), Row(346, 467, 478),                     // switch 3
    Row(359, 161, 301), Column(200, 356, 395), Row(395, 200, 211),                     // switch 4
    Row(458, 161, 300), Column(200, 423, 461), Row(423, 200, 211),                     // switch 5
    Row(409, 258, 288), Column(288, 387, 430), Row(387, 288, 301), Row(430, 288, 300), // B1
    Row(373, 349, 383), Column(383, 373, 394), Row(394, 383, 389),                     // B2
    Row(444, 348, 383), Column(383, 423, 444), Row(423, 383, 389),                     // B3
    Row(409, 437, 564), Column(467, 374, 412), Row(374, 467, 478),                     // B4
    Row(360, 526, 552), Column(552, 338, 381), Row(338, 552, 565), Row(381, 552, 564), // B5
    Row(324, 613, 644), Column(644, 324, 345), Row(345, 644, 650),                     // B6
    Row(395, 612, 644), Column(644, 374, 395), Row(374, 644, 650),                     // B7
    Row(360, 698, 753),                                                                // B8
}};
// clang-format on

struct JunctionDot {
    // The centre of the dot is not always on the through-wire. Where the branch goes down, the
    // centre lies one row below it, as with (268, 131) on the wire of row 130; where it goes up,
    // it lies on the wire's own row, as with (268, 229). junctionDot undoes this shift.
    int x;
    int y;
    bool branchGoesDown;
};

constexpr std::array<JunctionDot, 6> kDots{{
    {268, 131, true},
    {268, 229, false},
    {467, 311, true},
    {200, 360, true},
    {200, 458, false},
    {467, 409, false},
}};

// One pixel that the other tests treat as an exception, with the inclusive range its grey level
// must keep. Being listed excuses a pixel from the ink, stray wire and fringe checks, so
// listedPixels pins its level instead.
struct ListedPixel {
    const char *what;
    int x;
    int y;
    int lowest;
    int highest;
};

constexpr std::array<ListedPixel, 12> kListedPixels{{
    {"speck at 1,5", 1, 5, 0, 10},
    {"speck at 658,96", 658, 96, 0, 10},
    {"speck at 659,96", 659, 96, 0, 10},
    {"speck at 681,136", 681, 136, 0, 10},
    {"speck at 682,137", 682, 137, 0, 10},
    {"speck at 658,167", 658, 167, 0, 10},
    {"speck at 659,167", 659, 167, 0, 10},
    {"mid grey at 552,384", 552, 384, 158, 158},
    {"worn B4 wire at 551", 551, 409, 94, 116},
    {"worn B4 wire at 552", 552, 409, 94, 116},
    {"worn B4 wire at 553", 553, 409, 94, 116},
    {"worn B4 wire at 554", 554, 409, 94, 116},
}};

// Null means the pixel is not listed; callers use the result mostly as a yes or no.
const ListedPixel *ListedAt(int x, int y) {
    for (const ListedPixel &listed : kListedPixels)
        if (listed.x == x && listed.y == y)
            return &listed;
    return nullptr;
}

// These four pixels lie on B4's output wire, which runs along row 409 from column 437 to 564. They
// must match the "worn" entries of kListedPixels, since lineArtIsExactlyTheGeometry skips their
// ink check and leaves the level to listedPixels.
bool IsWornWire(int x, int y) { return y == 409 && x >= 551 && x <= 554; }

// Every pixel the boxes, marks, bubbles, wires and dots give.
class LineArt {
  public:
    // Builds a bitmap, one flag per pixel, by laying the shapes over one another. Shapes only add
    // ink, so their order does not matter and overlaps such as wire ends on box edges are
    // harmless.
    LineArt() : ink_(std::size_t(kWidth * kHeight), false) {
        for (const Gate &gate : kGates)
            AddGate(gate);
        for (const Segment &segment : kSegments)
            for (int along = segment.first; along <= segment.last; ++along)
                segment.alongRow ? Set(along, segment.line) : Set(segment.line, along);
        // Moves from the dot's centre to its pattern's top-left corner. The dot at (268, 131)
        // fills columns 264 to 271 and rows 128 to 134.
        for (const JunctionDot &dot : kDots)
            AddPattern(kDot, dot.x - 4, dot.y - 3);
    }

    // Coordinates outside the picture give false, so Within can search around pixels at the very
    // edge.
    bool At(int x, int y) const {
        return x >= 0 && x < kWidth && y >= 0 && y < kHeight && ink_[std::size_t(y * kWidth + x)];
    }

    // Searches a square, not a circle: a distance of 10 looks at 21 by 21 pixels, the pixel itself
    // included, so a diagonal offset of (10, 10) still counts as near.
    bool Within(int x, int y, int distance) const {
        for (int dy = -distance; dy <= distance; ++dy)
            for (int dx = -distance; dx <= distance; ++dx)
                if (At(x + dx, y + dy))
                    return true;
        return false;
    }

  private:
    // These must equal the picture's size, which initTestCase checks on the loaded image, so that
    // a pixel has the same coordinates in the bitmap and in the picture.
    static constexpr int kWidth = 865;
    static constexpr int kHeight = 551;

    // No range check here: every table entry has to lie inside the 865 by 551 picture. A column
    // that is too large would otherwise land on the next row.
    void Set(int x, int y) { ink_[std::size_t(y * kWidth + x)] = true; }

    template <std::size_t N> void AddPattern(const std::array<std::string_view, N> &rows, int left, int top) {
        for (int row = 0; row < int(N); ++row)
            for (int column = 0; column < int(rows[std::size_t(row)].size()); ++column)
                if (PatternInk(rows, column, row))
                    Set(left + column, top + row);
    }

    void AddGate(const Gate &gate) {
        const Rect box = gate.Box();
        for (int i = 0; i <= 38; ++i) {
            Set(box.left + i, box.top);
            Set(box.left + i, box.bottom);
            Set(box.left, box.top + i);
            Set(box.right, box.top + i);
        }
        AddPattern(kMark, gate.markLeft, gate.markTop);
        // The pattern is placed at the box's right column, because its own column 0 is that edge.
        AddPattern(kBubble, box.right, gate.Bubble().top);
    }

    std::vector<bool> ink_;
};

// One signal's wire, followed from its start over 4-connected strokes up to the gate
// symbols it touches. A touch is named after the gate pin it lands on.
struct TracedSignal {
    // Only wire pixels outside the gate symbols, plus the start pixel; pixels of a symbol show up
    // in touches instead.
    QSet<std::pair<int, int>> pixels;
    QSet<QString> touches;
};

// The box counts with its whole inside, and the bubble with its full square rather than just the
// ring. Wires are thus cut off where they enter either rectangle.
const Gate *SymbolAt(int x, int y) {
    for (const Gate &gate : kGates)
        if (gate.Box().Contains(x, y) || gate.Bubble().Contains(x, y))
            return &gate;
    return nullptr;
}

// A touch at any pixel but the three pins gets a name with its coordinates, such as the gate's
// name followed by "at" and the position. No entry in kSignals has that form, so such a touch
// fails the comparison and the message says where it happened.
QString PinName(const Gate &gate, int x, int y) {
    const QString name = QString::fromLatin1(gate.name.data(), qsizetype(gate.name.size()));
    if (x == gate.left && y == gate.upperInputRow)
        return name + QStringLiteral(" upper");
    if (x == gate.left && y == gate.lowerInputRow)
        return name + QStringLiteral(" lower");
    if (x == gate.BubbleRight() && y == gate.OutputRow())
        return name + QStringLiteral(" output");
    return name + QStringLiteral(" at ") + At(x, y);
}

// Flood fill with a stack. The start is taken without a check, so the caller has to make sure it
// is a stroke outside all gate symbols; signalReachesItsGates verifies the stroke part before it
// calls.
TracedSignal Trace(const QImage &picture, int startX, int startY) {
    TracedSignal signal;
    std::vector<std::pair<int, int>> pending{{startX, startY}};
    signal.pixels.insert({startX, startY});
    static constexpr std::array<std::pair<int, int>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, because pop_back and the later push_back would
        // invalidate a reference into the vector.
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (const auto &[dx, dy] : kSteps) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= picture.width() || ny >= picture.height() ||
                !IsStroke(picture, nx, ny))
                continue;
            // The symbol's pixel is noted but not followed. Without this stop the trace would run
            // along the box outline and the ring from a gate's input to its output and merge
            // separate signals into one.
            if (const Gate *gate = SymbolAt(nx, ny)) {
                signal.touches.insert(PinName(*gate, nx, ny));
                continue;
            }
            if (!signal.pixels.contains({nx, ny})) {
                // Marking a pixel when it is queued, not when it is taken off, keeps it from being
                // queued twice by different neighbours.
                signal.pixels.insert({nx, ny});
                pending.push_back({nx, ny});
            }
        }
    }
    return signal;
}

// Each signal of both circuits: where its wire starts (a switch line's free end, or just
// right of the gate's bubble) and the gate pins it reaches.
struct Signal {
    const char *name;
    int startX;
    int startY;
    // Entries that are left out become null pointers, and the data function skips them. A gate's
    // signal also lists that gate's own output pin, because the trace starts one pixel right of
    // the bubble and steps back onto it: A1 starts at column 328 and touches column 327.
    std::array<const char *, 3> pins;
};

constexpr std::array<Signal, 17> kSignals{{
    {"switch 1", 224, 130, {"A2 upper", "A1 upper"}},
    {"switch 2", 224, 229, {"A3 lower", "A1 lower"}},
    {"A1", 328, 180, {"A1 output", "A2 lower", "A3 upper"}},
    {"A2", 433, 144, {"A2 output", "A4 upper"}},
    {"A3", 432, 215, {"A3 output", "A4 lower"}},
    {"A4", 539, 180, {"A4 output"}},
    {"switch 3", 161, 310, {"B6 upper", "B5 upper"}},
    {"switch 4", 161, 359, {"B2 upper", "B1 upper"}},
    {"switch 5", 161, 458, {"B3 lower", "B1 lower"}},
    {"B1", 260, 409, {"B1 output", "B2 lower", "B3 upper"}},
    {"B2", 350, 373, {"B2 output", "B4 upper"}},
    {"B3", 349, 444, {"B3 output", "B4 lower"}},
    {"B4", 438, 409, {"B4 output", "B7 lower", "B5 lower"}},
    {"B5", 527, 360, {"B5 output", "B6 lower", "B7 upper"}},
    {"B6", 614, 324, {"B6 output", "B8 upper"}},
    {"B7", 613, 395, {"B7 output", "B8 lower"}},
    {"B8", 699, 360, {"B8 output"}},
}};

// A QSet has no fixed order, so the names are sorted here and the expected pins in the data
// function; QCOMPARE on the two lists then depends only on their content.
QStringList Sorted(const QSet<QString> &names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

} // namespace

class TestSchematicGeometry : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void lineArtIsExactlyTheGeometry();
    void listedPixels_data();
    void listedPixels();

    void gateBox_data() { gateRows(); }
    void gateBox();
    void gateMark_data() { gateRows(); }
    void gateMark();
    void gateBubbleAndOutput_data() { gateRows(); }
    void gateBubbleAndOutput();
    void gateInputs_data() { gateRows(); }
    void gateInputs();
    void junctionDot_data();
    void junctionDot();

    void signalReachesItsGates_data();
    void signalReachesItsGates();
    void everyWireBelongsToASignal();

    void wireIndicator_data();
    void wireIndicator();
    void gateIndicator_data();
    void gateIndicator();
    void lampIndicator_data();
    void lampIndicator();
    void nothingUnderControl_data();
    void nothingUnderControl();

    void fringeIsFaintAndNearTheLines();

  private:
    // Adds one row per gate with its name as the only column. The gate tests share it and look the
    // gate up again with GateNamed.
    static void gateRows();
    // Loaded once in initTestCase and only read afterwards, so the tests don't depend on each
    // other's order.
    QImage asset_;
};

// Qt Test runs this first and skips the test functions if it fails, so they may take a loaded
// picture of exactly this size for granted.
void TestSchematicGeometry::initTestCase() {
    asset_ = Load();
    QVERIFY2(!asset_.isNull(), SCHEMATIC_PNG);
    QCOMPARE(asset_.size(), QSize(865, 551));
}

// Compares in both directions and collects the faults rather than stopping at the first, so that
// one run shows the count and the first ten places.
void TestSchematicGeometry::lineArtIsExactlyTheGeometry() {
    const LineArt art;
    QStringList faults;
    for (int y = 0; y < asset_.height(); ++y)
        for (int x = 0; x < asset_.width(); ++x) {
            const bool expected = art.At(x, y);
            const bool ink = IsInk(asset_, x, y);
            const ListedPixel *listed = ListedAt(x, y);
            // For the worn pixels only their place on the wire is checked here. Their level has
            // its own range in listedPixels, and the trace of B4 must still cross them to reach
            // B7's lower pin at column 564.
            if (IsWornWire(x, y)) {
                if (!expected)
                    faults << At(x, y) + QStringLiteral(" is a worn wire pixel off the wire");
            } else if (expected && !ink) {
                // Being listed does not help here: apart from the worn wire, a pixel of the line
                // art has to be ink. The list only excuses ink outside the line art, in the branch
                // below.
                faults << At(x, y) + QStringLiteral(" should be ink, is level %1").arg(Level(asset_, x, y));
            } else if (!expected && ink && !listed) {
                faults << At(x, y) + QStringLiteral(" is ink outside the line art");
            }
        }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults: ").arg(faults.size()) +
                                          QStringList(faults.mid(0, 10)).join(QStringLiteral("; "))));
}

void TestSchematicGeometry::listedPixels_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    for (const ListedPixel &listed : kListedPixels)
        QTest::newRow(listed.what) << listed.x << listed.y << listed.lowest << listed.highest;
}

void TestSchematicGeometry::listedPixels() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const int level = Level(asset_, x, y);
    QVERIFY2(level >= lowest && level <= highest, qPrintable(QStringLiteral("level %1").arg(level)));
}

void TestSchematicGeometry::gateRows() {
    QTest::addColumn<QString>("gate");
    for (const Gate &gate : kGates)
        QTest::newRow(gate.name.data()) << QString::fromLatin1(gate.name.data(), qsizetype(gate.name.size()));
}

void TestSchematicGeometry::gateBox() {
    QFETCH(QString, gate);
    const Rect box = GateNamed(gate).Box();
    for (int i = 0; i <= 38; ++i) {
        QVERIFY2(IsInk(asset_, box.left + i, box.top), qPrintable(At(box.left + i, box.top)));
        QVERIFY2(IsInk(asset_, box.left + i, box.bottom), qPrintable(At(box.left + i, box.bottom)));
        QVERIFY2(IsInk(asset_, box.left, box.top + i), qPrintable(At(box.left, box.top + i)));
        QVERIFY2(IsInk(asset_, box.right, box.top + i), qPrintable(At(box.right, box.top + i)));
    }
}

// Inside the outline there is the mark and nothing else.
void TestSchematicGeometry::gateMark() {
    QFETCH(QString, gate);
    const Gate &g = GateNamed(gate);
    for (int y = g.top + 1; y < g.top + 38; ++y)
        for (int x = g.left + 1; x < g.left + 38; ++x) {
            // Positions are taken relative to the mark's corner, and the test is for equality, so
            // a missing mark pixel fails just as a stray one does. The loops leave out the
            // outline, which gateBox covers.
            const bool mark = PatternInk(kMark, x - g.markLeft, y - g.markTop);
            QVERIFY2(IsInk(asset_, x, y) == mark, qPrintable(At(x, y)));
        }
}

// The ring right of the box, then the output wire along the bubble's centre row from the
// ring's right column on (B1's from one column inside the ring).
void TestSchematicGeometry::gateBubbleAndOutput() {
    QFETCH(QString, gate);
    const Gate &g = GateNamed(gate);
    const Rect bubble = g.Bubble();
    // Starts one column in, because the bubble's first column is the box's edge. Each remaining
    // pixel of the square must be ink exactly where the ring or the wire has it. For B1 the wire
    // adds column 258, which the ring pattern leaves empty; its right column is 259.
    for (int y = bubble.top; y <= bubble.bottom; ++y)
        for (int x = bubble.left + 1; x <= bubble.right; ++x) {
            const bool wire = y == g.OutputRow() && x >= g.outputFirstColumn;
            const bool ring = PatternInk(kBubble, x - bubble.left, y - bubble.top);
            QVERIFY2(IsInk(asset_, x, y) == (ring || wire), qPrintable(At(x, y)));
        }
    QVERIFY(g.outputFirstColumn == g.BubbleRight() ||
            (gate == QLatin1String("B1") && g.outputFirstColumn == g.BubbleRight() - 1));
    QVERIFY2(!IsInk(asset_, g.outputFirstColumn - 1, g.OutputRow()),
             "the output wire starts at its first column");
    // Follows the wire past the ring to three columns beyond it, so a ring without a wire attached
    // does not pass. For A1 these are columns 327 to 330.
    for (int x = g.outputFirstColumn; x <= g.BubbleRight() + 3; ++x)
        QVERIFY2(IsStroke(asset_, x, g.OutputRow()), qPrintable(At(x, g.OutputRow())));
}

// Exactly two wires arrive at the box's left column, on the input rows.
void TestSchematicGeometry::gateInputs() {
    QFETCH(QString, gate);
    const Gate &g = GateNamed(gate);
    // On these three gates the upper wire arrives 4 rows below the box's top instead of 5: A4 has
    // its top at 161 and its input at 165, A1 the same top but its input at 166.
    const bool upperOneHigher =
        gate == QLatin1String("A4") || gate == QLatin1String("B4") || gate == QLatin1String("B8");
    QCOMPARE(g.upperInputRow, g.top + (upperOneHigher ? 4 : 5));
    QCOMPARE(g.lowerInputRow, g.top + 33);
    // Looks at the column just outside the box on all 39 rows. Equality makes a third wire, or one
    // on the wrong row, fail as well as a missing one.
    for (int y = g.top; y <= g.top + 38; ++y) {
        const bool input = y == g.upperInputRow || y == g.lowerInputRow;
        QVERIFY2(IsStroke(asset_, g.left - 1, y) == input, qPrintable(At(g.left - 1, y)));
    }
}

void TestSchematicGeometry::junctionDot_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("branchGoesDown");
    for (const JunctionDot &dot : kDots)
        QTest::addRow("%d,%d", dot.x, dot.y) << dot.x << dot.y << dot.branchGoesDown;
}

// The dot's pattern, the through-wire running on at both sides and the branch leaving it.
void TestSchematicGeometry::junctionDot() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, branchGoesDown);
    // Only the pattern's ink is required; its empty places are not checked, since the wire may run
    // through them. On a dot whose branch goes down, the through-wire crosses row 2, whose column
    // 0 is empty in the pattern.
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 8; ++column)
            if (PatternInk(kDot, column, row))
                QVERIFY2(IsInk(asset_, x - 4 + column, y - 3 + row),
                         qPrintable(At(x - 4 + column, y - 3 + row)));
    // Undoes the shift of the centre described at JunctionDot: for (268, 131) the wire is on row
    // 130.
    const int throughRow = branchGoesDown ? y - 1 : y;
    // Columns x - 5 and x + 4 are the first ones outside the dot, which spans x - 4 to x + 3. The
    // check after these two shows that the wire is a single row thick there.
    QVERIFY(IsStroke(asset_, x - 5, throughRow));
    QVERIFY(IsStroke(asset_, x + 4, throughRow));
    QVERIFY(!IsStroke(asset_, x - 5, throughRow - 1) && !IsStroke(asset_, x - 5, throughRow + 1));
    if (branchGoesDown) {
        // For (268, 131) the dot begins on row 128, so the branch must show on row 127 and not on
        // 126; the next check finds it on row 135, just below the dot.
        QVERIFY2(IsStroke(asset_, x, y - 4) && !IsStroke(asset_, x, y - 5),
                 "branch starts one row above the dot");
        QVERIFY(IsStroke(asset_, x, y + 4));
    } else {
        // For (268, 229) the dot ends on row 232, so row 233 must be free, while the branch leaves
        // at row 225 above the dot.
        QVERIFY2(!IsStroke(asset_, x, y + 4), "branch ends on the dot's bottom row");
        QVERIFY(IsStroke(asset_, x, y - 4));
    }
}

void TestSchematicGeometry::signalReachesItsGates_data() {
    QTest::addColumn<int>("startX");
    QTest::addColumn<int>("startY");
    QTest::addColumn<QStringList>("pins");
    for (const Signal &signal : kSignals) {
        QStringList pins;
        for (const char *pin : signal.pins)
            if (pin)
                pins << QString::fromLatin1(pin);
        pins.sort();
        QTest::newRow(signal.name) << signal.startX << signal.startY << pins;
    }
}

// The drawing connects the gates as the circuits do, pin for pin, and no wire touches a
// gate anywhere else.
void TestSchematicGeometry::signalReachesItsGates() {
    QFETCH(int, startX);
    QFETCH(int, startY);
    QFETCH(QStringList, pins);
    QVERIFY(IsStroke(asset_, startX, startY));
    // The touches must equal the listed pins, so a missing connection, an additional one and a
    // touch away from a pin all fail.
    QCOMPARE(Sorted(Trace(asset_, startX, startY).touches), pins);
}

// No stray wire: every stroke outside the gate symbols is part of one of the signals.
void TestSchematicGeometry::everyWireBelongsToASignal() {
    QSet<std::pair<int, int>> traced;
    // Joins the traces of all signals, then looks for strokes that none of them reached. Gate
    // symbols are left out because Trace stops at them, and listed pixels because specks belong to
    // no wire.
    for (const Signal &signal : kSignals)
        traced.unite(Trace(asset_, signal.startX, signal.startY).pixels);
    for (int y = 0; y < asset_.height(); ++y)
        for (int x = 0; x < asset_.width(); ++x)
            if (IsStroke(asset_, x, y) && !SymbolAt(x, y) && !traced.contains({x, y}) && !ListedAt(x, y))
                QFAIL(qPrintable(At(x, y) + QStringLiteral(" belongs to no signal")));
}

void TestSchematicGeometry::wireIndicator_data() {
    QTest::addColumn<int>("clientLeft");
    QTest::addColumn<int>("clientTop");
    QTest::addColumn<QPoint>("freeEnd");
    QTest::newRow("Shape1") << 310 << 145 << QPoint(224, 130);
    QTest::newRow("Shape2") << 310 << 244 << QPoint(224, 229);
    QTest::newRow("Shape3") << 247 << 325 << QPoint(161, 310);
    QTest::newRow("Shape4") << 247 << 374 << QPoint(161, 359);
    QTest::newRow("Shape5") << 247 << 473 << QPoint(161, 458);
}

// The indicator's right column is on the line's first pixel, its row 10 on the line.
void TestSchematicGeometry::wireIndicator() {
    QFETCH(int, clientLeft);
    QFETCH(int, clientTop);
    QFETCH(QPoint, freeEnd);
    // Shape1 at client (310, 145) covers picture columns 210 to 224 and rows 120 to 139, so its
    // right column is the free end's 224 and its row 10 is row 130.
    const Rect shape = OnPicture(clientLeft, clientTop, 15, 20);
    QCOMPARE(shape.right, freeEnd.x());
    QCOMPARE(shape.top + 10, freeEnd.y());
    QVERIFY(IsInk(asset_, freeEnd.x(), freeEnd.y()));
    QVERIFY(IsStroke(asset_, freeEnd.x() + 1, freeEnd.y()));
    // Checks the whole row from the picture's left edge, not just the part under the indicator, so
    // the line cannot begin any earlier. The next loop covers the indicator's other rows.
    for (int x = 0; x < freeEnd.x(); ++x)
        QVERIFY2(!IsStroke(asset_, x, freeEnd.y()),
                 qPrintable(At(x, freeEnd.y()) + QStringLiteral(" before the free end")));
    for (int y = shape.top; y <= shape.bottom; ++y)
        for (int x = shape.left; x <= shape.right; ++x)
            if (y != freeEnd.y())
                QVERIFY2(!IsStroke(asset_, x, y), qPrintable(At(x, y)));
}

void TestSchematicGeometry::gateIndicator_data() {
    QTest::addColumn<int>("clientLeft");
    QTest::addColumn<int>("clientTop");
    QTest::addColumn<QString>("gate");
    // Columns from the bubble's right column to the circle's left one. Shape6 starts at picture
    // column 328 and A1's bubble ends at 327, which gives 1; Shape7 starts on A2's column 432,
    // which gives 0.
    QTest::addColumn<int>("offset");
    QTest::newRow("Shape6") << 428 << 195 << "A1" << 1;
    QTest::newRow("Shape7") << 532 << 159 << "A2" << 0;
    QTest::newRow("Shape8") << 532 << 230 << "A3" << 1;
    QTest::newRow("Shape9") << 638 << 195 << "A4" << 0;
    QTest::newRow("Shape15") << 360 << 424 << "B1" << 1;
    QTest::newRow("Shape16") << 450 << 388 << "B2" << 1;
    QTest::newRow("Shape17") << 450 << 459 << "B3" << 2;
    QTest::newRow("Shape18") << 538 << 424 << "B4" << 1;
    QTest::newRow("Shape11") << 627 << 375 << "B5" << 1;
    QTest::newRow("Shape12") << 715 << 339 << "B6" << 2;
    QTest::newRow("Shape13") << 715 << 410 << "B7" << 3;
    QTest::newRow("Shape14") << 800 << 375 << "B8" << 2;
}

// The circle lies across the output wire just right of the bubble: under it only wire,
// and the bubble's right column where it starts right on it; never any box.
void TestSchematicGeometry::gateIndicator() {
    QFETCH(int, clientLeft);
    QFETCH(int, clientTop);
    QFETCH(QString, gate);
    QFETCH(int, offset);
    const Gate &g = GateNamed(gate);
    const Rect shape = OnPicture(clientLeft, clientTop, 20, 20);
    QCOMPARE(shape.top + 10, g.OutputRow());
    QCOMPARE(shape.left - g.BubbleRight(), offset);
    for (int y = shape.top; y <= shape.bottom; ++y)
        for (int x = shape.left; x <= shape.right; ++x) {
            const bool wire = y == g.OutputRow();
            // With offset 0 the circle's first column is the ring's last, where the ring has ink
            // one row above and one row below the wire too. With a larger offset only the wire is
            // allowed.
            const bool ringBesideWire =
                offset == 0 && x == g.BubbleRight() && (y == g.OutputRow() - 1 || y == g.OutputRow() + 1);
            // Equality over all 20 columns also means that the wire must run on under the circle's
            // full width.
            QVERIFY2(IsStroke(asset_, x, y) == (wire || ringBesideWire), qPrintable(At(x, y)));
        }
    // Tests against every box, including the gate's own, so a circle cannot reach back over its
    // gate or forward over the next one.
    for (const Gate &other : kGates)
        QVERIFY2(!shape.Intersects(other.Box()), other.name.data());
}

void TestSchematicGeometry::lampIndicator_data() {
    QTest::addColumn<int>("clientLeft");
    QTest::addColumn<int>("clientTop");
    QTest::addColumn<QPoint>("freeEnd");
    // Number of the line's columns under the lamp, the free end included. Shape10 starts at
    // picture column 580, and 580 + 9 - 1 = 588 is where the line ends.
    QTest::addColumn<int>("hidden");
    QTest::newRow("Shape10") << 680 << 190 << QPoint(588, 180) << 9;
    QTest::newRow("Shape19") << 840 << 370 << QPoint(753, 360) << 14;
}

// The output line runs in along the lamp's row 15 and ends under it, which hides its last
// pixels; nothing else lies under the lamp.
void TestSchematicGeometry::lampIndicator() {
    QFETCH(int, clientLeft);
    QFETCH(int, clientTop);
    QFETCH(QPoint, freeEnd);
    QFETCH(int, hidden);
    const Rect shape = OnPicture(clientLeft, clientTop, 30, 30);
    QCOMPARE(shape.top + 15, freeEnd.y());
    QCOMPARE(shape.left + hidden - 1, freeEnd.x());
    QVERIFY2(!IsStroke(asset_, freeEnd.x() + 1, freeEnd.y()), "the line ends at its free end");
    // Begins one column left of the lamp, so that the line is shown to come in from outside and
    // not just to exist beneath it.
    for (int x = shape.left - 1; x <= freeEnd.x(); ++x)
        QVERIFY2(IsInk(asset_, x, freeEnd.y()), qPrintable(At(x, freeEnd.y())));
    for (int y = shape.top; y <= shape.bottom; ++y)
        for (int x = shape.left; x <= shape.right; ++x)
            if (y != freeEnd.y())
                QVERIFY2(!IsStroke(asset_, x, y), qPrintable(At(x, y)));
}

void TestSchematicGeometry::nothingUnderControl_data() {
    QTest::addColumn<int>("clientLeft");
    QTest::addColumn<int>("clientTop");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("BitBtn1") << 294 << 145 << 20 << 20;
    QTest::newRow("BitBtn2") << 294 << 244 << 20 << 20;
    QTest::newRow("BitBtn3") << 232 << 325 << 20 << 20;
    QTest::newRow("BitBtn4") << 232 << 374 << 20 << 20;
    QTest::newRow("BitBtn5") << 232 << 473 << 20 << 20;
    // The labels size themselves to their text: take them as wide as the picture control.
    QTest::newRow("Label1") << 240 << 40 << 917 - 240 << 25;
    QTest::newRow("Label2") << 272 << 88 << 917 - 272 << 20;
}

// Buttons and labels hide what lies under them, so no line art may be there.
void TestSchematicGeometry::nothingUnderControl() {
    QFETCH(int, clientLeft);
    QFETCH(int, clientTop);
    QFETCH(int, width);
    QFETCH(int, height);
    const Rect control = OnPicture(clientLeft, clientTop, width, height);
    for (int y = control.top; y <= control.bottom; ++y)
        for (int x = control.left; x <= control.right; ++x)
            QVERIFY2(Level(asset_, x, y) >= 220, qPrintable(At(x, y)));
}

// Everything that is neither white, nor line art, nor one of the listed pixels is fringe:
// near-white, close to the lines and mostly a seam of 254.
void TestSchematicGeometry::fringeIsFaintAndNearTheLines() {
    const LineArt art;
    int fringe = 0;
    int seam = 0;
    for (int y = 0; y < asset_.height(); ++y)
        for (int x = 0; x < asset_.width(); ++x) {
            // The worn wire pixels are skipped twice over, being both line art and listed. What
            // remains must pass the level and distance checks, and the first pixel that fails ends
            // the test before the totals are judged.
            if (IsPureWhite(asset_, x, y) || art.At(x, y) || ListedAt(x, y))
                continue;
            const int level = Level(asset_, x, y);
            QVERIFY2(level >= 220 && level <= 254,
                     qPrintable(At(x, y) + QStringLiteral(" level %1").arg(level)));
            QVERIFY2(art.Within(x, y, 10),
                     qPrintable(At(x, y) + QStringLiteral(" is far from the line art")));
            ++fringe;
            seam += level == 254 ? 1 : 0;
        }
    QVERIFY2(fringe >= 8000 && fringe <= 10000, qPrintable(QStringLiteral("%1 fringe pixels").arg(fringe)));
    // Doubling the seam count avoids a rounded division and asks for strictly more than half: of
    // 9000 fringe pixels at least 4501 must be 254.
    QVERIFY2(seam * 2 > fringe,
             qPrintable(QStringLiteral("%1 of %2 fringe pixels are 254").arg(seam).arg(fringe)));
}

// Runs with a QCoreApplication and so needs no display; QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestSchematicGeometry)
#include "tst_schematicgeometry.moc"

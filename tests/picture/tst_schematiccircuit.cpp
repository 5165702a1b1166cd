// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic as the window shows it, read back as a circuit: from the window's own
// pixels, the gate boxes, the lines between them and the indicators on those lines,
// without any table of where the picture draws what. The picture is right when
// - every indicator sits on a line that runs through its centre row, and no line runs
//   under a button or a label;
// - every line is continuous: each piece reaches a gate or an indicator, and each gate
//   input is driven by exactly one switch or gate output;
// - the circuit so read, with every box a NAND gate, shows at each indicator what the
//   truth tables say, for every position of the five switches.
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "WindowTestMain.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace {

QString At(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

// The client area's pixels: dark where line art shows and no control lies over it.
class Ink {
public:
    Ink(const QImage &client, const std::vector<QRect> &covered) : size_(client.size()) {
        dark_.resize(std::size_t(size_.width() * size_.height()));
        for (int y = 0; y < size_.height(); ++y)
            for (int x = 0; x < size_.width(); ++x)
                dark_[Index(x, y)] = qGray(client.pixel(x, y)) <= 116;
        for (const QRect &rect : covered)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (Inside(x, y))
                        dark_[Index(x, y)] = false;
    }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < size_.width() && y < size_.height(); }
    bool Dark(int x, int y) const { return Inside(x, y) && dark_[Index(x, y)]; }
    QSize Size() const { return size_; }
    std::size_t Index(int x, int y) const { return std::size_t(y * size_.width() + x); }

private:
    QSize size_;
    std::vector<bool> dark_;
};

// A gate box: a closed square outline of dark pixels, twenty or more a side.
std::vector<QRect> FindBoxes(const Ink &ink) {
    std::vector<QRect> boxes;
    auto run = [&](int x, int y, int dx, int dy) {
        int length = 0;
        while (ink.Dark(x + length * dx, y + length * dy))
            ++length;
        return length;
    };
    for (int y = 0; y < ink.Size().height(); ++y)
        for (int x = 0; x < ink.Size().width(); ++x) {
            if (!ink.Dark(x, y) || ink.Dark(x - 1, y) || ink.Dark(x, y - 1))
                continue;
            const int side = run(x, y, 1, 0);
            if (side < 20 || run(x, y, 0, 1) != side)
                continue;
            const int far = side - 1;
            if (run(x, y + far, 1, 0) >= side && run(x + far, y, 0, 1) >= side)
                boxes.push_back(QRect(x, y, side, side));
        }
    return boxes;
}

constexpr int kNone = -1;

// The picture's lines as pieces: dark pixels outside the boxes that touch along an edge
// or at a corner, as the bubbles' rings do.
struct Pieces {
    std::vector<int> pieceAt; // per pixel, kNone off the lines
    std::vector<int> sizes;
    std::vector<QPoint> firstPixel;
};

Pieces FindPieces(const Ink &ink, const std::vector<QRect> &boxes) {
    Pieces pieces;
    pieces.pieceAt.assign(std::size_t(ink.Size().width() * ink.Size().height()), kNone);
    auto inBox = [&](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QRect &box) { return box.contains(x, y); });
    };
    for (int y = 0; y < ink.Size().height(); ++y)
        for (int x = 0; x < ink.Size().width(); ++x) {
            if (!ink.Dark(x, y) || inBox(x, y) || pieces.pieceAt[ink.Index(x, y)] != kNone)
                continue;
            const int id = int(pieces.sizes.size());
            pieces.sizes.push_back(0);
            pieces.firstPixel.push_back(QPoint(x, y));
            std::vector<QPoint> pending{QPoint(x, y)};
            pieces.pieceAt[ink.Index(x, y)] = id;
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                ++pieces.sizes[std::size_t(id)];
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        if (ink.Dark(n.x(), n.y()) && !inBox(n.x(), n.y()) &&
                            pieces.pieceAt[ink.Index(n.x(), n.y())] == kNone) {
                            pieces.pieceAt[ink.Index(n.x(), n.y())] = id;
                            pending.push_back(n);
                        }
                    }
            }
        }
    return pieces;
}

// A piece that touches a rectangle from outside, and where.
struct Contact {
    int piece;
    QPoint at;
    enum Side { Left, Right, Top, Bottom } side;
};

std::vector<Contact> ContactsOf(const QRect &rect, const Ink &ink, const Pieces &pieces) {
    std::vector<Contact> contacts;
    auto look = [&](int x, int y, Contact::Side side) {
        if (ink.Inside(x, y) && pieces.pieceAt[ink.Index(x, y)] != kNone)
            contacts.push_back({pieces.pieceAt[ink.Index(x, y)], QPoint(x, y), side});
    };
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        look(rect.left() - 1, y, Contact::Left);
        look(rect.right() + 1, y, Contact::Right);
    }
    for (int x = rect.left(); x <= rect.right(); ++x) {
        look(x, rect.top() - 1, Contact::Top);
        look(x, rect.bottom() + 1, Contact::Bottom);
    }
    return contacts;
}

std::set<int> PiecesOf(const std::vector<Contact> &contacts, std::optional<Contact::Side> side = {}) {
    std::set<int> ids;
    for (const Contact &contact : contacts)
        if (!side || contact.side == *side)
            ids.insert(contact.piece);
    return ids;
}

// Pieces joined into nets: an indicator lies over its line and joins what meets it.
class Nets {
public:
    explicit Nets(std::size_t pieces) : parent_(pieces) { std::iota(parent_.begin(), parent_.end(), 0); }
    int Of(int piece) {
        while (parent_[std::size_t(piece)] != piece)
            piece = parent_[std::size_t(piece)] = parent_[std::size_t(parent_[std::size_t(piece)])];
        return piece;
    }
    void Join(int a, int b) { parent_[std::size_t(Of(a))] = Of(b); }

private:
    std::vector<int> parent_;
};

struct Gate {
    QRect box;
    std::set<int> inputs; // nets
    int output = kNone;   // net
};

// The circuit the window shows, or the first fault found in reading it.
struct Circuit {
    std::vector<Gate> gates;
    std::vector<int> indicatorNets; // Shape1 to Shape19
    QStringList faults;
};

Circuit ReadCircuit(const TForm1 &form) {
    Circuit circuit;
    const QImage client = form.Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    std::vector<QRect> shapes;
    for (const TShape *shape : ShapesOf(form))
        shapes.push_back(shape->BoundsRect());
    std::vector<std::pair<QString, QRect>> others;
    for (const TBitBtn *button : ButtonsOf(form))
        others.push_back({button->objectName(), button->geometry()});
    for (const auto &control : form.Surface()->Controls())
        if (control.get() != form.Image1 && !dynamic_cast<const TShape *>(control.get()))
            others.push_back({control->Name(), control->BoundsRect()});
    std::vector<QRect> covered = shapes;
    for (const auto &[name, rect] : others)
        covered.push_back(rect);

    const Ink ink(client, covered);
    const std::vector<QRect> boxes = FindBoxes(ink);
    const Pieces pieces = FindPieces(ink, boxes);
    Nets nets(pieces.sizes.size());
    // Per piece: how many indicators and gate sides it meets.
    std::vector<int> indicatorsMet(pieces.sizes.size(), 0);
    std::vector<int> gatesMet(pieces.sizes.size(), 0);

    for (const auto &[name, rect] : others)
        for (const Contact &contact : ContactsOf(rect, ink, pieces))
            circuit.faults
                << QStringLiteral("a line runs under %1 at %2").arg(name, At(contact.at.x(), contact.at.y()));

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const QRect &rect = shapes[i];
        const std::vector<Contact> contacts = ContactsOf(rect, ink, pieces);
        if (contacts.empty())
            circuit.faults << QStringLiteral("Shape%1 sits on no line").arg(i + 1);
        // A line runs into it on that row; beside it a gate's bubble may touch it too.
        const int centreRow = rect.top() + rect.height() / 2;
        bool onCentreRow = false;
        for (int piece : PiecesOf(contacts))
            ++indicatorsMet[std::size_t(piece)];
        for (const Contact &contact : contacts) {
            nets.Join(contact.piece, contacts.front().piece);
            onCentreRow = onCentreRow || contact.at.y() == centreRow;
        }
        if (!contacts.empty() && !onCentreRow)
            circuit.faults
                << QStringLiteral("Shape%1: no line meets it on its centre row %2").arg(i + 1).arg(centreRow);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::vector<Contact> contacts = ContactsOf(shapes[i], ink, pieces);
        circuit.indicatorNets.push_back(contacts.empty() ? kNone : nets.Of(contacts.front().piece));
    }

    for (const QRect &box : boxes) {
        const std::vector<Contact> contacts = ContactsOf(box, ink, pieces);
        const QString where = QStringLiteral("the gate at %1").arg(At(box.left(), box.top()));
        for (int piece : PiecesOf(contacts))
            ++gatesMet[std::size_t(piece)];
        for (const Contact &contact : contacts) {
            if (contact.side == Contact::Top || contact.side == Contact::Bottom)
                circuit.faults << QStringLiteral("a line meets %1 on its top or bottom at %2")
                                      .arg(where, At(contact.at.x(), contact.at.y()));
        }
        std::set<int> inputs, outputs;
        for (int piece : PiecesOf(contacts, Contact::Left))
            inputs.insert(nets.Of(piece));
        for (int piece : PiecesOf(contacts, Contact::Right))
            outputs.insert(nets.Of(piece));
        if (inputs.size() != 2 || outputs.size() != 1) {
            circuit.faults << QStringLiteral("%1 has %2 input lines and %3 output lines")
                                  .arg(where)
                                  .arg(inputs.size())
                                  .arg(outputs.size());
            continue;
        }
        circuit.gates.push_back({box, inputs, *outputs.begin()});
    }

    // Line art that reaches neither a gate nor an indicator is a broken-off line (a few
    // loose pixels of the drawing's dust are not lines); one that meets a single
    // indicator and no gate runs past it into nothing.
    for (std::size_t piece = 0; piece < pieces.sizes.size(); ++piece) {
        const QString from = At(pieces.firstPixel[piece].x(), pieces.firstPixel[piece].y());
        if (gatesMet[piece] == 0 && indicatorsMet[piece] == 0 && pieces.sizes[piece] > 2)
            circuit.faults << QStringLiteral("a line of %1 pixels from %2 leads nowhere")
                                  .arg(pieces.sizes[piece])
                                  .arg(from);
        if (gatesMet[piece] == 0 && indicatorsMet[piece] == 1)
            circuit.faults << QStringLiteral("the line from %1 ends at nothing past an indicator").arg(from);
    }
    return circuit;
}

// Each net's level for the switch positions, the switches driving the nets of their wire
// indicators (Shape1 to Shape5) and every gate a NAND; empty where a fault stops that.
std::map<int, bool> Evaluate(const Circuit &circuit, const SwitchPositions &switches, QStringList &faults) {
    std::map<int, bool> level;
    std::map<int, int> drivers;
    for (std::size_t n = 0; n < switches.size(); ++n) {
        level[circuit.indicatorNets[n]] = switches[n];
        ++drivers[circuit.indicatorNets[n]];
    }
    for (const Gate &gate : circuit.gates)
        ++drivers[gate.output];
    for (const auto &[net, count] : drivers)
        if (count != 1)
            faults << QStringLiteral("%1 switches and gate outputs drive one line").arg(count);

    std::vector<bool> done(circuit.gates.size(), false);
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t g = 0; g < circuit.gates.size(); ++g) {
            const Gate &gate = circuit.gates[g];
            const bool ready = !done[g] && std::all_of(gate.inputs.begin(), gate.inputs.end(),
                                                       [&](int net) { return level.contains(net); });
            if (!ready)
                continue;
            bool all = true;
            for (int net : gate.inputs)
                all = all && level[net];
            level[gate.output] = !all;
            done[g] = progress = true;
        }
    }
    for (std::size_t g = 0; g < circuit.gates.size(); ++g)
        if (!done[g])
            faults << QStringLiteral("an input of the gate at %1 is driven by nothing")
                          .arg(At(circuit.gates[g].box.left(), circuit.gates[g].box.top()));
    return level;
}

} // namespace

class TestSchematicCircuit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linesMeetIndicatorsGatesAndNothingElse();
    void everyGateIsDriven();
    void indicatorsShowTheTruthTables_data();
    void indicatorsShowTheTruthTables();

private:
    std::unique_ptr<TForm1> form_;
    Circuit circuit_;
};

void TestSchematicCircuit::initTestCase() {
    form_ = CreateMainWindow();
    circuit_ = ReadCircuit(*form_);
}

void TestSchematicCircuit::linesMeetIndicatorsGatesAndNothingElse() {
    QVERIFY2(circuit_.faults.isEmpty(), qPrintable(circuit_.faults.join(QLatin1Char('\n'))));
    QCOMPARE(circuit_.gates.size(), std::size_t(12)); // A1-A4 and B1-B8, each a box with a pin per line
}

void TestSchematicCircuit::everyGateIsDriven() {
    QStringList faults;
    Evaluate(circuit_, {}, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestSchematicCircuit::indicatorsShowTheTruthTables_data() {
    QTest::addColumn<int>("positions");
    for (int positions = 0; positions < 32; ++positions)
        QTest::addRow("switches %d%d%d%d%d", positions & 1, (positions >> 1) & 1, (positions >> 2) & 1,
                      (positions >> 3) & 1, (positions >> 4) & 1)
            << positions;
}

void TestSchematicCircuit::indicatorsShowTheTruthTables() {
    QFETCH(int, positions);
    SwitchPositions switches{};
    for (std::size_t n = 0; n < switches.size(); ++n)
        switches[n] = ((positions >> n) & 1) != 0;
    QStringList faults;
    const std::map<int, bool> level = Evaluate(circuit_, switches, faults);
    const std::array<bool, 19> expected = ExpectedLevels(switches);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto found = level.find(circuit_.indicatorNets[i]);
        if (found == level.end())
            faults << QStringLiteral("Shape%1's line has no level").arg(i + 1);
        else if (found->second != expected[i])
            faults << QStringLiteral("Shape%1's line is %2, the tables say %3")
                          .arg(i + 1)
                          .arg(int(found->second))
                          .arg(int(expected[i]));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

SCHAKEL_WINDOW_TEST_MAIN(TestSchematicCircuit)
#include "tst_schematiccircuit.moc"

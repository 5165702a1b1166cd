// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit model: the NAND gate, both circuits gate by gate, and the operations on
// the one state record.
#include "CircuitState.h"
#include "CircuitTruth.h"

#include <QTest>

#include <array>
#include <cstring>
#include <random>

namespace {

using Field = LogicLevel CircuitState::*;

// The five switches must stay in front: fillGates() takes everything from index 5 on as a gate.
constexpr std::array<Field, 17> kAllFields = {
    &CircuitState::Switch1, &CircuitState::Switch2, &CircuitState::Switch3, &CircuitState::Switch4,
    &CircuitState::Switch5, &CircuitState::A1,      &CircuitState::A2,      &CircuitState::A3,
    &CircuitState::A4,      &CircuitState::B1,      &CircuitState::B2,      &CircuitState::B3,
    &CircuitState::B4,      &CircuitState::B5,      &CircuitState::B6,      &CircuitState::B7,
    &CircuitState::B8,
};
constexpr std::array<Field, 4> kTwoWayGates = {&CircuitState::A1, &CircuitState::A2, &CircuitState::A3,
                                               &CircuitState::A4};
constexpr std::array<Field, 8> kIntermediateGates = {&CircuitState::B1, &CircuitState::B2, &CircuitState::B3,
                                                     &CircuitState::B4, &CircuitState::B5, &CircuitState::B6,
                                                     &CircuitState::B7, &CircuitState::B8};

// Gives all twelve gates one known value before an evaluation. The table tests run with 0 and with
// 1, so a gate the evaluation forgets to write keeps the prefill and fails in one of the two runs
// wherever the table expects the other level.
void fillGates(LogicLevel value) {
    for (std::size_t i = 5; i < kAllFields.size(); ++i)
        State.*kAllFields[i] = value;
}

// Copies the record's raw bytes, so a snapshot taken earlier does not follow later changes. The
// tests index it by position and rely on one byte per level in this order: switches at 0 to 4, A1
// to A4 at 5 to 8, B1 to B8 at 9 to 16.
QByteArray snapshot() { return QByteArray(reinterpret_cast<const char *>(&State), sizeof State); }

// Brings a truth table row into the same form as gatesOf(), one byte of 0 or 1 per gate, so that
// one QCOMPARE covers the whole row.
template <std::size_t N> QByteArray levels(const std::array<bool, N> &values) {
    QByteArray bytes;
    for (bool v : values)
        bytes.append(static_cast<char>(v ? 1 : 0));
    return bytes;
}

// The bytes follow the order of the list passed in, which therefore has to match the column order
// of the truth table.
template <std::size_t N> QByteArray gatesOf(const std::array<Field, N> &gates) {
    QByteArray bytes;
    for (auto gate : gates)
        bytes.append(static_cast<char>(State.*gate));
    return bytes;
}

} // namespace

class TestCircuitModel : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every data row too, so each row starts with all seventeen levels at
    // 0.
    void init() { State = CircuitState{}; }

    void stateStartsAtZero();
    void nandTruthTable_data();
    void nandTruthTable();
    void twoWayGateTable_data();
    void twoWayGateTable();
    void intermediateGateTable_data();
    void intermediateGateTable();
    void toggleChangesOneSwitchOnly_data();
    void toggleChangesOneSwitchOnly();
    void toggleOutsideOneToFiveChangesNothing_data();
    void toggleOutsideOneToFiveChangesNothing();
    void toggleLeavesGatesUntilEvaluated();
    void resetZeroesSwitchesOnly();
    void randomSequenceKeepsLevelsAndLamps();
};

// Runs before init() of the first test has touched the state: the static record is
// zero-initialised. QTest calls init() before every test, so check via a copy made at
// load time instead.
static const CircuitState kStateAtLoad = State;

void TestCircuitModel::stateStartsAtZero() {
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&kStateAtLoad), sizeof kStateAtLoad),
             QByteArray(sizeof(CircuitState), '\0'));
}

void TestCircuitModel::nandTruthTable_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("out");
    QTest::newRow("0 0") << 0 << 0 << 1;
    QTest::newRow("0 1") << 0 << 1 << 1;
    QTest::newRow("1 0") << 1 << 0 << 1;
    QTest::newRow("1 1") << 1 << 1 << 0;
}

void TestCircuitModel::nandTruthTable() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, out);
    QCOMPARE(int(Nand(LogicLevel(a), LogicLevel(b))), out);
}

// Four switch positions times two prefills make eight rows; "10 prefill 1" has Switch1 on, Switch2
// off and every gate at 1 beforehand.
void TestCircuitModel::twoWayGateTable_data() {
    QTest::addColumn<int>("s1");
    QTest::addColumn<int>("s2");
    QTest::addColumn<QByteArray>("gates"); // A1..A4
    QTest::addColumn<LogicLevel>("prefill");
    for (LogicLevel prefill : {LogicLevel(0), LogicLevel(1)})
        for (int s1 : {0, 1})
            for (int s2 : {0, 1})
                QTest::addRow("%d%d prefill %d", s1, s2, int(prefill))
                    << s1 << s2 << levels(circuit_truth::kTwoWay[circuit_truth::Row({s1 != 0, s2 != 0})])
                    << prefill;
}

void TestCircuitModel::twoWayGateTable() {
    QFETCH(int, s1);
    QFETCH(int, s2);
    QFETCH(QByteArray, gates);
    QFETCH(LogicLevel, prefill);
    fillGates(prefill);
    State.Switch1 = LogicLevel(s1);
    State.Switch2 = LogicLevel(s2);
    State.Switch3 = 1; // the other circuit's inputs must not matter or change
    // Taken after the switches and the prefill are set, so any later difference comes from the
    // evaluation alone.
    const QByteArray before = snapshot();

    EvaluateTwoWay();

    QCOMPARE(gatesOf(kTwoWayGates), gates);
    // Nothing but A1-A4 changed: switches and B1-B8 are as before.
    QCOMPARE(snapshot().left(5), before.left(5));
    // Together with the comparison above this leaves out only bytes 5 to 8, which are A1 to A4.
    QCOMPARE(snapshot().mid(9), before.mid(9));
    // A second call without a toggle gives the same values.
    EvaluateTwoWay();
    QCOMPARE(gatesOf(kTwoWayGates), gates);
}

void TestCircuitModel::intermediateGateTable_data() {
    QTest::addColumn<int>("s3");
    QTest::addColumn<int>("s4");
    QTest::addColumn<int>("s5");
    QTest::addColumn<QByteArray>("gates"); // B1..B8
    QTest::addColumn<LogicLevel>("prefill");
    for (LogicLevel prefill : {LogicLevel(0), LogicLevel(1)})
        for (int s3 : {0, 1})
            for (int s4 : {0, 1})
                for (int s5 : {0, 1})
                    QTest::addRow("%d%d%d prefill %d", s3, s4, s5, int(prefill))
                        << s3 << s4 << s5
                        << levels(
                               circuit_truth::kIntermediate[circuit_truth::Row({s3 != 0, s4 != 0, s5 != 0})])
                        << prefill;
}

void TestCircuitModel::intermediateGateTable() {
    QFETCH(int, s3);
    QFETCH(int, s4);
    QFETCH(int, s5);
    QFETCH(QByteArray, gates);
    QFETCH(LogicLevel, prefill);
    fillGates(prefill);
    // An input of the other circuit is on, so an evaluation that wrongly read it could show in the
    // gates.
    State.Switch1 = 1;
    State.Switch3 = LogicLevel(s3);
    State.Switch4 = LogicLevel(s4);
    State.Switch5 = LogicLevel(s5);
    const QByteArray before = snapshot();

    EvaluateIntermediate();

    QCOMPARE(gatesOf(kIntermediateGates), gates);
    QCOMPARE(snapshot().left(9), before.left(9)); // switches and A1-A4 untouched
    // Now the gates hold results instead of the prefill; equal output shows that they do not feed
    // back into the next evaluation.
    EvaluateIntermediate();
    QCOMPARE(gatesOf(kIntermediateGates), gates);
}

void TestCircuitModel::toggleChangesOneSwitchOnly_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("switch %d", n) << n;
}

void TestCircuitModel::toggleChangesOneSwitchOnly() {
    QFETCH(int, n);
    // From a state with mixed levels, so a toggle of the wrong field would show.
    const CircuitState mixed{1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0};
    State = mixed;
    const QByteArray before = snapshot();

    ToggleSwitch(n);
    QByteArray expected = before;
    // Switch n is byte n - 1, and XOR with 1 flips it: for n = 2 byte 1 goes from 0 to 1, for n =
    // 3 byte 2 goes from 1 to 0.
    expected[n - 1] = char(before[n - 1] ^ 1);
    QCOMPARE(snapshot(), expected);

    ToggleSwitch(n);
    QCOMPARE(snapshot(), before);
}

// 0 and 6 lie just outside the range. Taken as a plain offset n - 1, 6 would hit A1 and 17 would
// hit B8, the last field; for the smallest int the subtraction itself would overflow.
void TestCircuitModel::toggleOutsideOneToFiveChangesNothing_data() {
    QTest::addColumn<int>("n");
    for (int n : {0, 6, -1, 17, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        QTest::addRow("%d", n) << n;
}

void TestCircuitModel::toggleOutsideOneToFiveChangesNothing() {
    QFETCH(int, n);
    State = CircuitState{0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0};
    const QByteArray before = snapshot();
    ToggleSwitch(n);
    QCOMPARE(snapshot(), before);
    // The lookup must refuse the number as well, with a null pointer that callers have to check
    // for.
    QVERIFY(SwitchField(n) == nullptr);
}

void TestCircuitModel::toggleLeavesGatesUntilEvaluated() {
    EvaluateTwoWay();
    const QByteArray gates = gatesOf(kTwoWayGates);
    // From all zeros this leaves Switch1 at 1 and Switch2 at 0, so A4 has to become 1, but not
    // before the next EvaluateTwoWay().
    ToggleSwitch(1);
    QCOMPARE(gatesOf(kTwoWayGates), gates);
    QCOMPARE(int(State.A4), 0); // lamp A still shows the old position until evaluation
    EvaluateTwoWay();
    QCOMPARE(int(State.A4), 1);
}

// The gates start with mixed levels, so clearing or re-evaluating them would show. After a reset
// they can therefore disagree with the switches until both circuits are evaluated.
void TestCircuitModel::resetZeroesSwitchesOnly() {
    State = CircuitState{1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0};
    const QByteArray before = snapshot();
    ResetState();
    QCOMPARE(snapshot().left(5), QByteArray(5, '\0'));
    QCOMPARE(snapshot().mid(5), before.mid(5));
}

void TestCircuitModel::randomSequenceKeepsLevelsAndLamps() {
    // The fixed seed repeats the same steps on every run with the same standard library, so a step
    // number in a failure can be reproduced.
    std::mt19937 random(20261218);
    // 0 to 4 toggle switches 1 to 5, 5 evaluates the two-way circuit and 6 the intermediate one.
    std::uniform_int_distribution<int> pick(0, 6);
    ResetState();
    EvaluateTwoWay();
    EvaluateIntermediate();
    for (int step = 0; step < 20000; ++step) {
        const int action = pick(random);
        if (action <= 4)
            ToggleSwitch(action + 1);
        else if (action == 5)
            EvaluateTwoWay();
        else
            EvaluateIntermediate();

        for (auto field : kAllFields)
            QVERIFY2(State.*field <= 1, qPrintable(QString("step %1").arg(step)));
        // A lamp is compared only straight after its own circuit is evaluated, since toggles in
        // between leave it stale. A4 is on when the two switches differ: 1 and 0 give 1, 1 and 1
        // give 0.
        if (action == 5)
            QCOMPARE(State.A4, LogicLevel(State.Switch1 ^ State.Switch2));
        // B8 is on for an odd number of closed switches: 1, 1, 0 gives 0 and 1, 1, 1 gives 1.
        if (action == 6)
            QCOMPARE(State.B8, LogicLevel(State.Switch3 ^ State.Switch4 ^ State.Switch5));
    }
}

// The model needs no event loop or window, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestCircuitModel)
#include "tst_circuitmodel.moc"

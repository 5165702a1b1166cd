// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include "CircuitState.h"
#include "ColourRules.h"
#include "Form1Accessible.h"
#include "Form1Layout.h"
#include "IconImage.h"
#include "TClientSurface.h"

#include <QPixmap>

#include <array>
#include <span>

TForm1 *Form1 = nullptr;

namespace {

using ShapeField = TShape *TForm1::*;
using LevelField = LogicLevel CircuitState::*;

QString ToQString(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// How one kind of indicator shows a level: its fill colour and, where a screen reader
// finds the indicator, the words of its description.
struct IndicatorRule {
    TColor (*colour)(LogicLevel);
    std::string_view (*description)(LogicLevel);
};

constexpr IndicatorRule kWire = {WireColour, nullptr};
constexpr IndicatorRule kGate = {GateColour, GateDescription};
constexpr IndicatorRule kLamp = {LampColour, LampDescription};

void ShowLevel(TShape &indicator, const IndicatorRule &rule, LogicLevel level) {
    indicator.Brush.SetColor(rule.colour(level));
    if (rule.description)
        indicator.SetAccessibleDescription(ToQString(rule.description(level)));
}

struct RestIndicator {
    ShapeField shape;
    const IndicatorRule *rule;
    LogicLevel level;
};

// What FormCreate shows before any click: the rules for all switches at 0 with both
// circuits evaluated, kept as fixed levels.
constexpr std::array<RestIndicator, 19> kRestLevels = {{
    {&TForm1::Shape1, &kWire, 0},  {&TForm1::Shape2, &kWire, 0},  {&TForm1::Shape3, &kWire, 0},
    {&TForm1::Shape4, &kWire, 0},  {&TForm1::Shape5, &kWire, 0},  {&TForm1::Shape6, &kGate, 1},
    {&TForm1::Shape7, &kGate, 1},  {&TForm1::Shape8, &kGate, 1},  {&TForm1::Shape9, &kGate, 0},
    {&TForm1::Shape10, &kLamp, 0}, {&TForm1::Shape11, &kGate, 1}, {&TForm1::Shape12, &kGate, 1},
    {&TForm1::Shape13, &kGate, 1}, {&TForm1::Shape14, &kGate, 0}, {&TForm1::Shape15, &kGate, 1},
    {&TForm1::Shape16, &kGate, 1}, {&TForm1::Shape17, &kGate, 1}, {&TForm1::Shape18, &kGate, 0},
    {&TForm1::Shape19, &kLamp, 0},
}};

struct GateIndicator {
    LevelField gate;
    ShapeField indicator;
};

// A circuit as the window shows it: its evaluator, its gate indicators in gate order and
// its lamp, which is lit when the last gate is 1.
struct CircuitDisplay {
    void (*evaluate)();
    std::span<const GateIndicator> gates;
    LevelField lamp;
    ShapeField lampIndicator;
};

constexpr std::array<GateIndicator, 4> kTwoWayGates = {{
    {&CircuitState::A1, &TForm1::Shape6},
    {&CircuitState::A2, &TForm1::Shape7},
    {&CircuitState::A3, &TForm1::Shape8},
    {&CircuitState::A4, &TForm1::Shape9},
}};

// The first stage, B1-B4, is shown by Shape15-Shape18, the second, B5-B8, by Shape11-Shape14.
constexpr std::array<GateIndicator, 8> kIntermediateGates = {{
    {&CircuitState::B1, &TForm1::Shape15},
    {&CircuitState::B2, &TForm1::Shape16},
    {&CircuitState::B3, &TForm1::Shape17},
    {&CircuitState::B4, &TForm1::Shape18},
    {&CircuitState::B5, &TForm1::Shape11},
    {&CircuitState::B6, &TForm1::Shape12},
    {&CircuitState::B7, &TForm1::Shape13},
    {&CircuitState::B8, &TForm1::Shape14},
}};

constexpr CircuitDisplay kTwoWay = {EvaluateTwoWay, kTwoWayGates, &CircuitState::A4, &TForm1::Shape10};
constexpr CircuitDisplay kIntermediate = {EvaluateIntermediate, kIntermediateGates, &CircuitState::B8,
                                          &TForm1::Shape19};

struct SwitchWiring {
    TBitBtn *TForm1::*button;
    ShapeField wireIndicator;
    const CircuitDisplay *circuit;
};

// Switch n is shown by button n and wire indicator n.
constexpr std::array<SwitchWiring, 5> kSwitchWiring = {{
    {&TForm1::BitBtn1, &TForm1::Shape1, &kTwoWay},
    {&TForm1::BitBtn2, &TForm1::Shape2, &kTwoWay},
    {&TForm1::BitBtn3, &TForm1::Shape3, &kIntermediate},
    {&TForm1::BitBtn4, &TForm1::Shape4, &kIntermediate},
    {&TForm1::BitBtn5, &TForm1::Shape5, &kIntermediate},
}};

TFont WindowFont() { return TFont(ToQString(kForm1Window.fontName), kForm1Window.fontHeight, clWindowText); }

// The role and name a screen reader is told, from the table beside the layout.
template <class Control> void NameForReader(Control &control, const ControlRow &row) {
    const AccessibleRow *told = AccessibleRowOf(row.field);
    if (!told)
        return;
    const QString name = ToQString(told->name.empty() ? row.caption : told->name);
    control.SetAccessibleRole(told->role);
    if constexpr (std::is_same_v<Control, TBitBtn>)
        control.setAccessibleName(name);
    else
        control.SetAccessibleName(name);
}

} // namespace

TForm1::TForm1() {
    SetOuterBounds(kForm1Window.left, kForm1Window.top, kForm1Window.width, kForm1Window.height);
    SetCaption(ToQString(kForm1Window.caption));
    SetFont(WindowFont());
    SetIcon(QIcon(QPixmap::fromImage(IconImage(*kForm1Window.icon))));
    OnCreate = [this](TObject *sender) { FormCreate(sender); };
    BuildFromLayout();
}

void TForm1::BuildFromLayout() {
    for (const ControlRow &row : kForm1Layout) {
        std::visit(
            [&](auto field) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
                Control *control = nullptr;
                if constexpr (std::is_same_v<Control, TBitBtn>) {
                    control = CreateButton();
                    control->SetCaption(ToQString(row.caption));
                    control->SetTabOrder(row.tabOrder);
                    control->SetFont(Font());
                    control->OnClick = [this, handler = row.onClick](TObject *sender) {
                        (this->*handler)(sender);
                    };
                } else {
                    control = CreateControl<Control>();
                }
                control->SetBounds(row.left, row.top, row.width, row.height);
                if constexpr (std::is_same_v<Control, TShape>) {
                    control->SetShape(row.shape);
                    control->Brush.SetColor(row.brushColor);
                } else if constexpr (std::is_same_v<Control, TLabel>) {
                    control->SetFont(TFont(Font().Name(), row.fontHeight, clWindowText));
                    control->SetCaption(ToQString(row.caption));
                } else if constexpr (std::is_same_v<Control, TImage>) {
                    control->SetDrawing(*row.picture);
                }
                control->SetName(ToQString(row.name));
                NameForReader(*control, row);
                this->*field = control;
            },
            row.field);
    }
    UpdateContentExtent();
}

void TForm1::FormCreate(TObject *) {
    for (const auto &[shape, rule, level] : kRestLevels)
        ShowLevel(*(this->*shape), *rule, level);
    ResetState();
}

void TForm1::BitBtn1Click(TObject *) { ShowSwitchClick(1); }
void TForm1::BitBtn2Click(TObject *) { ShowSwitchClick(2); }
void TForm1::BitBtn3Click(TObject *) { ShowSwitchClick(3); }
void TForm1::BitBtn4Click(TObject *) { ShowSwitchClick(4); }
void TForm1::BitBtn5Click(TObject *) { ShowSwitchClick(5); }

// Flips the switch and shows it, then shows its circuit re-evaluated; the other circuit
// is left as it is. Setters that get the value a control already has repaint nothing and
// tell a screen reader nothing. The reader hears of the switch only once the new
// descriptions are in place, and of the lamp last.
void TForm1::ShowSwitchClick(int switchNumber) {
    const SwitchWiring &wiring = kSwitchWiring[static_cast<std::size_t>(switchNumber - 1)];
    ToggleSwitch(switchNumber);
    const LogicLevel level = State.*SwitchField(switchNumber);
    ShowLevel(*(this->*wiring.wireIndicator), kWire, level);
    TBitBtn *button = this->*wiring.button;
    button->SetCaption(ToQString(SwitchCaption(level)));
    button->Font.SetColor(SwitchCaptionColour(level));

    const CircuitDisplay &circuit = *wiring.circuit;
    circuit.evaluate();
    for (const GateIndicator &gate : circuit.gates)
        ShowLevel(*(this->*gate.indicator), kGate, State.*gate.gate);
    TShape &lamp = *(this->*circuit.lampIndicator);
    const LogicLevel lit = State.*circuit.lamp;
    ShowLevel(lamp, kLamp, lit);

    button->SetAccessibleChecked(level != 0);
    Surface()->Announce(lamp.AccessibleName() + u' ' + ToQString(LampDescription(lit)));
}

// A push button that is a window of its own: caption, font colour, Tab order and a click
// event. All of its input goes through one state machine: a press by the left mouse
// button or by Space shows it pressed; releasing over it clicks.
#pragma once

#include "TButtonLook.h"
#include "TFont.h"
#include "TObject.h"

#include <QWidget>

class TBitBtn : public QWidget, public TObject {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void SetName(const QString &name) { setObjectName(name); }
    // Takes the face, height and colour of `font`; a later colour change repaints.
    void SetFont(const TFont &font);

    TFont Font;
    TNotifyEvent OnClick;

    // Raises OnClick once, as a mouse or key click does.
    void Click();

    TButtonState State() const;

    // The buttons of `window` that can take the focus, in Tab order.
    static QList<TBitBtn *> InTabOrder(const QWidget *window);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HandleKeyPress(const QKeyEvent &key);
    bool HandleKeyRelease(const QKeyEvent &key);
    void HandleMousePress(const QMouseEvent &mouse);
    void HandleMouseMove(const QMouseEvent &mouse);
    void HandleMouseRelease(const QMouseEvent &mouse);
    void CancelPress();
    void SelectNeighbour(bool forward);

    QString caption_;
    int tabOrder_ = 0;
    bool mouseDown_ = false;   // left button went down on the button and is still held
    bool mouseInside_ = false; // the pointer is over the button while held
    bool spaceDown_ = false;
};

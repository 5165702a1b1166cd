// SPDX-License-Identifier: GPL-3.0-or-later
// A sizeable top-level window with a caption, an icon and a stored outer position and
// size. Its client area scrolls when it is smaller than the content; the content is a
// TClientSurface that holds the controls. The focus moves along Qt's focus chain (the
// buttons' Tab order), and a control that takes it by key is scrolled into view.
#pragma once

#include "TFont.h"
#include "TNotifyEvent.h"

#include <QIcon>
#include <QScrollArea>

#include <memory>

class TBitBtn;
class TClientSurface;
class TControl;

class TForm : public QScrollArea, public TObject {
    Q_OBJECT

public:
    TForm();
    ~TForm() override;

    // Outer frame position and size in device pixels, as the layout stores them: not
    // scaled with the content. Where the window manager frames the window, the client
    // area is the outer size less the frame. Where the platform sizes windows in whole
    // logical pixels (a Wayland output's buffer scale), the frame takes the nearest size.
    void SetOuterBounds(int left, int top, int width, int height);
    QRect OuterBounds() const { return outer_; }

    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    void SetIcon(const QIcon &icon) { setWindowIcon(icon); }
    const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { font_ = font; }

    TClientSurface *Surface() const { return surface_; }

    // Creates a control on the client area; controls that are not windows are painted
    // in the order they are created.
    template <class T> T *CreateControl() {
        auto control = std::make_unique<T>(SurfaceWidget());
        T *raw = control.get();
        AdoptControl(std::move(control));
        return raw;
    }
    TBitBtn *CreateButton();

    // Sets the scroll extent to the farthest right and bottom edge of the controls.
    void UpdateContentExtent();

    TNotifyEvent OnCreate;
    // Raises OnCreate; the application calls it once the window is fully built.
    void DoCreate();

    // Applies the launcher's show command: 3 maximised, 7 minimised, else normal.
    void ShowWithCommand(int showCommand);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *SurfaceWidget() const;
    void AdoptControl(std::unique_ptr<TControl> control);
    void FitOuterSizeToFrame();
    bool PlacedByQt() const;
    QRect Reachable() const;

    TClientSurface *surface_;
    TFont font_;
    QRect outer_;
    QRect laidOut_;                   // the logical bounds SetOuterBounds gave the window
    bool boundsBeforeWindow_ = false; // SetOuterBounds came before the window existed
    bool placed_ = false;
    bool frameFitted_ = false;
    int refits_ = 0;
};

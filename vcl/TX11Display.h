// What the X11 platform needs to tell its start-up failures apart. The only X11-specific
// code of the layer, and it speaks no X protocol: it only asks whether a server listens.
#pragma once

#include <QString>

class TX11Display {
  public:
    // Whether a local X server accepts connections on `display` (":1", "unix:1.0"). A
    // display on another host gives false: it cannot be told apart from here.
    static bool Listens(const QString &display);
};

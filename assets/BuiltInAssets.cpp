#include "BuiltInAssets.h"

#include <QtGlobal>

void InitBuiltInAssets() { Q_INIT_RESOURCE(assets); }

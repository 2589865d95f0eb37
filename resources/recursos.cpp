#include "recursos.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void iniciarRecursos() { Q_INIT_RESOURCE(resources); }

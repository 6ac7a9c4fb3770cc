#include "qml/pagetypes.h"

// Generated with the page's module; a static library keeps it only when it is named.
extern void qml_register_types_qml();

void registerPageTypes()
{
    qml_register_types_qml();
}

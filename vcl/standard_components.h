// The layer's components as a form layout names them ("TShape", "TSpinEdit"...).
#pragma once

// Registers every component class of the layer with the component registry; idempotent.
void RegisterStandardComponents();

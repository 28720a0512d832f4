// Port combo boxes and the address field of a controller: reading and selecting ports, and splitting an
// address with its port across a line edit and a combo box and joining it back.
// Loop thread only: the widgets belong to the GUI thread.
#pragma once

#include "utils/IPAddressUtils.h"

#include <QString>

class QComboBox;
class QLineEdit;

// The current text of the box as a base-10 number; 0 without a box or for another text.
int comboCurrentInt(QComboBox* combo);
// Selects the entry showing port, else the entry "443" (no selection when that is missing too); false without box.
bool selectPortInCombo(QComboBox* combo, int port);
// Replaces the entries of the box by the ports of type; false without box.
bool fillPortCombo(QComboBox* combo, IPAddressUtils::PORT_TYPE type);
// Puts the address of text into the field and its port into the box; false when text is no address.
bool splitAddressToWidgets(QLineEdit* address, QComboBox* port, const QString& text);
// The address of the field with the box's port when that port is allowed; empty without a field or address.
QString joinAddressFromWidgets(QLineEdit* address, QComboBox* port);

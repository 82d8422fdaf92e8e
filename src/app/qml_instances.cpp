// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qml_instances.hpp"

namespace orv {

void expose_to_qml(ControlOR* controlor, WindowHandles* handles, UI* ui) {
    expose_shell_to_qml(controlor, handles);
    UI::expose_to_qml(ui);
}

}  // namespace orv

// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every binary that links Orvanta.Style, as its resources are: the module has no
// plugin, and this reference keeps its C++ types' registration (ChoiceModel) from being left out
// of a binary whose views use them.
void qml_register_types_Orvanta_Style();

namespace {

struct KeepRegistration {
    KeepRegistration() {
        volatile auto registration = &qml_register_types_Orvanta_Style;
        static_cast<void>(registration);
    }
} keep_registration;

}  // namespace

// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library that carries the calendar window's translations beside its QML module; its code is
// all in the module's target.

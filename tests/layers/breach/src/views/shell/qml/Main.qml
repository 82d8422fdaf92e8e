// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Style
import Orvanta.App
import Orvanta.Nowhere 1.0
// import Orvanta.Commented

// A view that reaches up into the composition root's module, and into one that nothing declares.
Item {}

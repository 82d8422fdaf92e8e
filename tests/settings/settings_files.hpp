// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A settings file's bytes and its document, for the tests that write one and read what was saved.
#include <QFile>
#include <QString>
#include <QtTest>
#include <string_view>

#include "common/ini_document.hpp"

namespace orv::testing {

inline QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void write_all(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file as a settings document; an empty one when it does not read.
inline IniDocument parse_file(const QString& path) {
    const QByteArray bytes = read_all(path);
    auto doc = IniDocument::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return doc ? *doc : IniDocument{};
}

}  // namespace orv::testing

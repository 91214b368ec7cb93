#pragma once
// The clipboard cases both front ends paste alike
// (test_support/paste_cases.json), for the window's tests.
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace skorvik::test {

struct PasteTableCase {
    QString what;
    QString clipboard;
    QString field;
    QString report;  // "forecast": the worked example's season report; "error"
};

// A text of the table: a string, or a list of [string, times] runs.
inline QString PasteTableText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    QString text;
    for (const QJsonValue& run : value.toArray())
        text += run.toArray().at(0).toString().repeated(run.toArray().at(1).toInt());
    return text;
}

// The table at SKORVIK_PASTE_CASES (set by the build); empty if it cannot
// be read.
inline std::vector<PasteTableCase> ReadPasteTable() {
    QFile file(QStringLiteral(SKORVIK_PASTE_CASES));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<PasteTableCase> cases;
    for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
        const QJsonObject c = row.toObject();
        cases.push_back({c["what"].toString(), PasteTableText(c["clipboard"]),
                         PasteTableText(c["field"]), c["report"].toString()});
    }
    return cases;
}

}  // namespace skorvik::test

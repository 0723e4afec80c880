// The smallest Qt command-line program worth comparing `qismora --json`
// with: reads a small "key = value" file (a case file will do) and prints
// its entries as one JSON object.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: reference_json FILE\n");
        return 1;
    }
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "reference_json: cannot read '%s'\n", qPrintable(arguments.at(1)));
        return 1;
    }

    QJsonObject object;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        object.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}

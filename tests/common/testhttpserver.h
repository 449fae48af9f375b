// A tiny HTTP/1.1 server on loopback for the update tests: fixed answers per
// path, plus answers that never come or stop half-way.
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class TestHttpServer
{
public:
    enum class Mode {
        Normal,
        Silent,    // accept, read the request, never answer
        Truncated, // announce twice the body, send it, close
    };
    struct Route
    {
        QByteArray body;
        int status = 200;
        Mode mode = Mode::Normal;
        QByteArray location{}; // sent as Location when set
    };

    TestHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path)); }
    void setRoute(const QString &path, const Route &route) { m_routes.insert(path, route); }

    QStringList paths;      // every request's path, in order
    QStringList userAgents; // every request's User-Agent

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0 || socket->property("served").toBool())
            return;
        socket->setProperty("served", true);

        const QList<QByteArray> lines = request.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QString path = QString::fromLatin1(requestLine.value(1));
        paths.append(path);
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                userAgents.append(QString::fromLatin1(line.mid(11).trimmed()));
        }

        const Route route = m_routes.value(path, Route{"not here", 404});
        if (route.mode == Mode::Silent)
            return;
        const qsizetype announced = route.mode == Mode::Truncated ? route.body.size() * 2 + 1 : route.body.size();
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.status)
                            + " Answer\r\n"
                              "Content-Type: application/octet-stream\r\n"
                              "Content-Length: "
                            + QByteArray::number(announced)
                            + "\r\n"
                              "Connection: close\r\n";
        if (!route.location.isEmpty())
            answer += "Location: " + route.location + "\r\n";
        answer += "\r\n" + route.body;
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
};

// A control file offering one version, in the published format.
inline QByteArray controlFile(const QString &version, const QByteArray &files,
                              const QByteArray &extra = "[WhatsNew]\nEN=Faster steps\n")
{
    return "; Aleatorium update\n[Update]\nSignature=WebUpdate\nVersion=" + version.toLatin1() + "\nDate=21/03/2025\n"
           + extra + "[Files]\n" + files + "[End]\n";
}

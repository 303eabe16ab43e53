#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure that ends an import; the message names the file at fault.
class ImportError : public std::exception
{
public:
    explicit ImportError(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

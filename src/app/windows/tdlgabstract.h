// The description page: the program's long description in the active language.
#pragma once

#include <QWidget>

class LinkBrowser;
class Translator;

class TdlgAbstract : public QWidget
{
    Q_OBJECT
public:
    explicit TdlgAbstract(QWidget *parent = nullptr);
    LinkBrowser *reAbstract() const { return m_reAbstract; }

    // The omega articles the six descriptions link to.
    static const QStringList &knownAddresses();

private:
    LinkBrowser *m_reAbstract;
    Translator *m_siLang;
};

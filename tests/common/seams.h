// A test seam set for one scope: the guard puts the program's own behaviour back when it goes, also when a
// check fails half-way, so no test leaves its hook to the next.
#pragma once

#include "core/i18n/resources.h"

#include <QString>
#include <QtGlobal>

#include <type_traits>
#include <utility>

template<typename Hook>
class SeamGuard
{
public:
    using Setter = void (*)(Hook);

    // `set` is the seam's static setter; an empty hook means the program's own behaviour.
    SeamGuard(Setter set, std::type_identity_t<Hook> hook) : m_set(set) { m_set(std::move(hook)); }
    ~SeamGuard() { m_set(Hook{}); }
    Q_DISABLE_COPY(SeamGuard)

private:
    Setter m_set;
};

// Reads the program's resources from `root` for its lifetime, then from the built-in ones again.
class ResourceRoot
{
public:
    explicit ResourceRoot(const QString &root) { resources::setRoot(root); }
    ~ResourceRoot() { resources::setRoot(QStringLiteral(":/")); }
    Q_DISABLE_COPY(ResourceRoot)
};

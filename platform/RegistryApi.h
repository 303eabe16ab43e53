#pragma once

#include <QByteArray>
#include <QtGlobal>

// A hierarchical store of named values under keys, read with three calls in
// the manner of the system registry that the About box asks for its helper
// programs. Result code 0 is success; anything else is a failure.
class RegistryApi
{
public:
    using Handle = quintptr;

    static constexpr Handle LocalMachine = 0x80000002u;
    static constexpr quint32 ReadAccess = 0x20019u;

    static constexpr long Success = 0;
    static constexpr long NotFound = 2;
    static constexpr long AccessDenied = 5;
    static constexpr long MoreData = 234;

    // Value types.
    static constexpr quint32 String = 1;
    static constexpr quint32 ExpandString = 2;
    static constexpr quint32 Binary = 3;
    static constexpr quint32 DoubleWord = 4;

    virtual ~RegistryApi() = default;

    // Opens the key at `path` (backslash-separated, in the local 8-bit code
    // page) below `root` with the given access mask.
    virtual long openKey(Handle root, const QByteArray &path, quint32 options, quint32 access, Handle &key) = 0;
    // Reads the value `name` (empty: the key's default value). On entry
    // `size` is the capacity of `buffer`; on return it is the data's size in
    // bytes. Data larger than the buffer gives MoreData.
    virtual long queryValue(Handle key, const QByteArray &name, quint32 &type, char *buffer, quint32 &size) = 0;
    virtual long closeKey(Handle key) = 0;
};

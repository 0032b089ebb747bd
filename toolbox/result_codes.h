#pragma once
// Result codes and basic types of the toolbox layer. The values follow the classic
// Mac-style platform codes that the rest of the program tests against.
#include <cstdint>

using OSErr = int16_t;
using OSType = uint32_t;     // four-character code, first character in the high byte
using ResType = OSType;

constexpr OSType FourCC(const char (&s)[5]) {
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

enum : OSErr {
    noErr = 0,
    readErr = -19,          // read past the end of the data
    writErr = -20,          // write past the end / stream not writable
    dirFulErr = -33,
    dskFulErr = -34,
    nsvErr = -35,
    ioErr = -36,
    bdNamErr = -37,         // bad file name (also: path too long for a specification)
    fnOpnErr = -38,         // file not open
    eofErr = -39,           // end of file reached before the count was read
    posErr = -40,           // position before the start of the file
    tmfoErr = -42,          // too many files open
    fnfErr = -43,           // no such file
    wPrErr = -44,           // write-protected; also copying a file failed
    fBsyErr = -47,
    dupFNErr = -48,         // file already exists
    opWrErr = -49,
    paramErr = -50,
    rfNumErr = -51,         // bad file or resource-file reference number
    permErr = -54,
    dirNFErr = -120,
    memFullErr = -108,      // out of memory
    nilHandleErr = -109,
    memWZErr = -111,
    memLockedErr = -117,    // a locked block cannot move
    resNotFound = -192,
    resFNotFound = -193,
    addResFailed = -194,
    rmvResFailed = -196,
    resAttrErr = -198,
    mapReadErr = -199,      // damaged resource map
};

/*
 * Checks layout records against a table that spells out each class's record as a string of
 * letters. One generic routine walks such a string and consumes the stream piece by piece, so no
 * class here has a reader of its own. The registry joins the two: for every table entry it
 * registers a function that runs the routine with that entry's letters. Supporting another class
 * therefore takes one more table entry, and new code only if its record holds a kind of piece that
 * has no letter yet.
 */
#pragma once
// Readers of every layout class's record, written down from the classes' own descriptions
// rather than taken from the compiler: each reads exactly its record and throws when the
// record is cut short or longer. Shared by the read-back test and the compiler's fuzzer.
#include "framework/layout/layout_reader.h"
#include "framework/layout/layout_resources.h"
#include "framework/layout/window_records.h"
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace layout_records {

// Records by class, written down from the classes' own descriptions: P pane, V view,
// C control, W window, D dialog, A attachment, b u8, h i16, l i32, r colour,
// s length-prefixed text, I i16 count of i32, S u16 count of i16.
inline const std::map<std::string, std::string>& Records() {
    // Built once, on the first call, and handed out by reference. Keys are case-sensitive, so
    // "tabs" and "tabS" are two classes with different records. Each key must be exactly four
    // characters long, which RecordReaders relies on, and must appear once, as a map keeps a
    // single entry per key.
    static const std::map<std::string, std::string> records = {
        {"pane", "P"},       {"view", "PV"},        {"offv", "PV"},        {"wind", "W"},         {"dlog", "D"},
        {"eras", "A"},       {"cers", "Arr"},       {"brda", "Ahhhhrr"},   {"pnta", "Ahhhhrr"},   {"wtha", "Ahhhh"},
        {"chbx", "PChhs"},   {"rdbt", "PChhs"},     {"push", "PChhsb"},    {"tgbx", "PVllllhhs"},
        {"stxt", "PChhs"},   {"sepl", "P"},         {"bbut", "PChhshhhhhhhb"},
        {"capt", "Psh"},     {"gbox", "Psh"},       {"gchk", "PChhsl"},    {"grad", "PChhsl"},
        {"gpsh", "PChhsl"},  {"popm", "PChhslh"},   {"etxt", "PChhshbb"},  {"popb", "PChhslh"},    {"Comb", "PChhslh"},
        {"butn", "PClhh"},   {"TeRa", "PClhh"},     {"cicn", "PChh"},      {"txbt", "PCslh"},
        {"tbut", "PClhhhhh"}, {"radg", "I"},        {"tabg", ""},          {"icnp", "Ph"},
        {"pict", "PVh"},     {"plac", "PVh"},       {"tabs", "PVChhsh"},   {"mpvw", "PVShlb"},
        {"sclv", "PVhhhhlb"}, {"cswt", "PCrs"},     {"ncoS", "PCrs"},      {"TcoS", "PC"},     {"rgpv", "PV"},        {"buHe", "PClhhs"},    {"dtri", "PChhs"},
        {"dVid", "PChhll"},  {"sVid", "PChhll"},    {"rSiz", "PV"},        {"PnRw", "PV"},
        {"SkyW", "W"},       {"CoWi", "W"},       {"Scen", "PV"},        {"SSce", "PVhhhhlbbb"},
        {"AtLi", "PV"},      {"FaLi", "PV"},
        {"SupS", "Plssssbbllbhhbs"}, {"Gizm", "W"},
        {"Pref", "W"},       {"PrfP", "PV"},        {"StBr", "PV"},        {"SoPo", "PChhslh"},
        {"PaEl", "PV"},      {"MuSc", "PVShlb"},    {"tabS", "PV"},        {"PDLG", "D"},
        {"pLPa", "PV"},      {"PBrw", "PV"},        {"InDi", "D"},         {"evDB", "PV"},
        {"PSet", "D"},       {"CDRP", "PChhhhh"},   {"CoTo", "D"},
        {"LoDi", "D"},       {"PlPo", "PChhslh"},   {"PaPl", "PV"},        {"PaFi", "PV"},
        {"lBRw", "PV"},      {"loDB", "PV"},
        {"Find", "PV"},      {"Ftxt", "PChhshbb"},  {"DBRw", "PV"},
        {"InPa", "PV"},      {"DBin", "PV"},        {"LaPl", "PV"},        {"DBRl", "PV"},
        {"ZoSl", "Plssssbbllbhhbs"},
        {"MPos", "Plssssbbllbhhbs"},
        {"Mvie", "PV"},      {"MvBr", "PV"},        {"QPic", "PV"},        {"Movi", "W"},
        {"ImEd", "D"},       {"MsEd", "PClhh"},     {"ImDe", "D"},
        // the go-to dialog, its panels view and its panels (latitude field, longitude field, frame)
        {"Goto", "D"},       {"GoMu", "PVShlb"},    {"PaGo", "PVlll"},     {"PaEq", "PVlll"},
        {"PaLo", "PVlll"},
        {"Conj", "PV"},      {"GrDB", "PV"},        {"GrDl", "D"},         {"CoPu", "PClhh"},
        {"EdTi", "PVblbbb"}, {"TiSt", "PVblbb"},    {"cTog", "PClbbssbbb"}, {"TCon", "PClbbssbbb"},
        {"nInt", "PChhshbbllll"}, {"nFlo", "PChhshbblh"}, {"Live", "PChhshbb"}, {"JulD", "D"}, {"Feed", "D"}, {"FloT", "W"}, {"OpDl", "D"}, {"OpVw", "PV"},
        {"ToPo", "P"},       {"FOVd", "P"},         {"ZooI", "PClhh"},     {"EleI", "PClhh"},     {"EleS", "PVb"},
        {"CChe", "PVbhs"},   {"CpoP", "PVbhshh"},    {"LoSc", "PChhslh"},     {"TFon", "PChhslh"},
        {"TTpa", "Psb"},
        {"UnLi", "PVh"},     {"Unit", "D"},         {"FUni", "D"},         {"ZTex", "PClbhs"},
        {"FOVp", "PV"},      {"FOVb", "PV"},        {"AdIn", "D"},         {"EdIn", "D"},         {"fovC", "D"},
        {"sbar", "PC"},      {"LoSu", "PV"},        {"SuLo", "PV"},
        {"EncE", "D"},       {"TraP", "PV"},        {"TrBr", "PV"},        {"TePa", "PV"},
        {"OEdi", "W"},       {"CEdi", "PV"},        {"AsEd", "PV"},        {"AMEd", "PV"},        {"NAEd", "PV"},
        {"AdDP", "D"},
        {"xToo", "PVbl"},    {"CXTo", "PVbl"},      {"TiTo", "PVbl"},      {"TCal", "PChhhhh"},
        {"StpA", "P"},       {"aMuP", "PVShlb"},
        {"HRpa", "PV"},      {"HRfl", "PV"},
    };
    return records;
}

// What a successful read yields: the class and its pane record. The other pieces are read only to
// move through the stream and are then dropped. A record without a P piece leaves the pane as it
// was constructed.
struct Read : LayoutObject {
    uint32_t classID = 0;
    PaneRecord pane;
};

// Called before a read, so that a short record ends in an exception and not in a read past the
// end. With 10 bytes in the stream and the marker at 8, asking for 2 passes and asking for 4
// throws.
inline void Need(LStream& s, int32_t n) {
    if (s.Size() - s.Tell() < n) throw std::runtime_error("record cut short");
}

// Takes the letters strictly in order, since each piece starts where the one before it ended. For
// "PChhs" that is a pane record, a control record, two 2-byte numbers, then a length byte and its
// text. A new letter needs its own case below, as one without a case consumes nothing.
inline std::unique_ptr<LayoutObject> ReadRecord(uint32_t id, const std::string& pieces, LStream& s) {
    auto object = std::make_unique<Read>();
    object->classID = id;
    for (char piece : pieces) {
        switch (piece) {
            case 'P': Need(s, kPaneRecordBytes); ReadPaneRecord(s, object->pane); break;
            // The braces give the local record a scope of its own, without which the later case
            // labels would jump past its initialisation.
            case 'V': { Need(s, kViewRecordBytes); ViewRecord v; ReadViewRecord(s, v); break; }
            case 'C': { Need(s, kControlRecordBytes); ControlRecord c; ReadControlRecord(s, c); break; }
            case 'W': { Need(s, kWindowRecordBytes); WindowRecord w; ReadWindowRecord(s, w); break; }
            case 'D': { Need(s, kDialogRecordBytes); DialogRecord d; ReadDialogRecord(s, d); break; }
            case 'A': { Need(s, kAttachmentRecordBytes); AttachmentRecord a; ReadAttachmentRecord(s, a); break; }
            case 'b': Need(s, 1); s.ReadUByte(); break;
            case 'h': Need(s, 2); s.ReadShort(); break;
            case 'l': Need(s, 4); s.ReadLong(); break;
            case 'r': Need(s, 6); s.Seek(6, kStreamFromMarker); break;
            // Two checks, because the length is known only after its byte is read: a length of 5
            // then needs 5 more bytes, which are skipped.
            case 's': { Need(s, 1); int32_t n = s.ReadUByte(); Need(s, n); s.Seek(n, kStreamFromMarker); break; }
            case 'I': { Need(s, 2); int32_t n = s.ReadShort(); Need(s, n * 4); s.Seek(n * 4, kStreamFromMarker); break; }
            // The count is in items, not bytes: 3 items need 6 bytes after the count.
            case 'S': { Need(s, 2); int32_t n = s.ReadUShort(); Need(s, n * 2); s.Seek(n * 2, kStreamFromMarker); break; }
        }
    }
    // The checks above catch a record that is too short, and this one catches a record longer than
    // its letters describe.
    if (!s.AtEnd()) throw std::runtime_error("data left over");
    return object;
}

inline LayoutClassRegistry RecordReaders() {
    LayoutClassRegistry registry;
    for (const auto& record : Records()) {
        // FourCC takes an array of five characters, as a four-letter literal is. The cast presents
        // the key's four characters and its terminator in that form.
        uint32_t id = FourCC(*reinterpret_cast<const char(*)[5]>(record.first.c_str()));
        // The id and the letters are captured by value, so the function doesn't depend on the
        // loop's variables once the registry has been returned.
        registry.Register(id, [id, pieces = record.second](LStream& s) { return ReadRecord(id, pieces, s); });
    }
    return registry;
}

}  // namespace layout_records

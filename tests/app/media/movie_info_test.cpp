// The texts a movie file carries: title, sort order and requirement from its INFO list.
#include "toolbox/movie_info.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "support/test_environment.h"

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id, id + 4);
    Put32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1) out.push_back(0);
}
std::vector<uint8_t> Bytes(const char* text, size_t size) { return std::vector<uint8_t>(text, text + size); }
std::vector<uint8_t> List(const char* type, const std::vector<uint8_t>& chunks) {
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), chunks.begin(), chunks.end());
    return body;
}
// A RIFF AVI form around the chunks, its size as given (or the true one).
std::vector<uint8_t> Form(const std::vector<uint8_t>& chunks, int64_t size = -1) {
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    Put32(out, uint32_t(size < 0 ? chunks.size() + 4 : size));
    out.insert(out.end(), {'A', 'V', 'I', ' '});
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}
// A header list and a movie list holding a chunk that looks like an INFO list, which must
// not be read as one.
std::vector<uint8_t> MovieChunks() {
    std::vector<uint8_t> chunks, header, movi, fake;
    PutChunk(header, "avih", std::vector<uint8_t>(56, 0));
    PutChunk(chunks, "LIST", List("hdrl", header));
    PutChunk(fake, "INAM", Bytes("Wrong\0", 6));
    PutChunk(movi, "00dc", List("INFO", fake));
    PutChunk(chunks, "LIST", List("movi", movi));
    return chunks;
}

}  // namespace

TEST(MovieInfoTexts, TitleOrderAndRequirementComeFromTheInfoList) {
    std::vector<uint8_t> chunks = MovieChunks(), info;
    PutChunk(info, "INAM", Bytes("Total eclipse\0", 14));
    PutChunk(info, "ICMT", Bytes("12\0", 3));   // odd: padded
    PutChunk(info, "IREQ", Bytes("Yes\0\0\0", 6));
    PutChunk(chunks, "LIST", List("INFO", info));
    TMovieInfoTexts texts;
    ASSERT_TRUE(ReadMovieInfoTexts(Form(chunks), texts));
    EXPECT_TRUE(texts.hasTitle);
    EXPECT_EQ(texts.title, "Total eclipse");
    EXPECT_EQ(texts.comment, "12");
    EXPECT_EQ(texts.requirement, "Yes");
}

TEST(MovieInfoTexts, OtherFormsAndDamagedListsGiveNoTexts) {
    std::vector<uint8_t> noInfo = Form(MovieChunks());
    TMovieInfoTexts texts;
    EXPECT_TRUE(ReadMovieInfoTexts(noInfo, texts));
    EXPECT_FALSE(texts.hasTitle || texts.hasComment || texts.hasRequirement);

    std::vector<uint8_t> wave = noInfo;
    std::memcpy(wave.data() + 8, "WAVE", 4);
    EXPECT_FALSE(ReadMovieInfoTexts(wave, texts));
    EXPECT_FALSE(ReadMovieInfoTexts(std::vector<uint8_t>(noInfo.begin(), noInfo.begin() + 10), texts));

    // A title chunk claiming more bytes than its list holds is not read.
    std::vector<uint8_t> info, chunks = MovieChunks();
    info.insert(info.end(), {'I', 'N', 'A', 'M'});
    Put32(info, 4000);
    info.insert(info.end(), {'A', 'b', 'c', 0});
    PutChunk(chunks, "LIST", List("INFO", info));
    EXPECT_TRUE(ReadMovieInfoTexts(Form(chunks), texts));
    EXPECT_FALSE(texts.hasTitle);
    // A form size beyond the file's end reads what is there.
    std::vector<uint8_t> goodInfo, more = MovieChunks();
    PutChunk(goodInfo, "INAM", Bytes("Aurora\0", 7));
    PutChunk(more, "LIST", List("INFO", goodInfo));
    EXPECT_TRUE(ReadMovieInfoTexts(Form(more, 0x7FFFFFF0), texts));
    EXPECT_EQ(texts.title, "Aurora");
}

TEST(MovieInfoTexts, AListAppendedToAMovieFileReadsBack) {
    const std::string folder = caelix_test::MakeScratchFolder("movie-info");
    const std::string path = folder + "sky.avi";
    {
        std::vector<uint8_t> form = Form(MovieChunks());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(form.data()), std::streamsize(form.size()));
    }
    ASSERT_TRUE(AppendMovieInfoList(path, MakeMovieInfoList("Night sky", "5", "")));
    TMovieInfoTexts texts;
    ASSERT_TRUE(ReadMovieInfoTextsFromFile(path, texts));
    EXPECT_EQ(texts.title, "Night sky");
    EXPECT_EQ(texts.comment, "5");
    EXPECT_FALSE(texts.hasRequirement);
    EXPECT_FALSE(AppendMovieInfoList(folder + "missing.avi", MakeMovieInfoList("x", "", "")));
}

namespace {
// QuickTime atoms: big-endian sizes.
void PutBE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}
std::vector<uint8_t> Atom(const char* type, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> out;
    PutBE(out, body.size() + 8, 4);
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// A user-data text item: entries of length, language and text (the first one counts).
std::vector<uint8_t> TextItem(char code0, char code1, char code2, std::initializer_list<std::string> texts) {
    std::vector<uint8_t> body;
    for (const std::string& text : texts) {
        PutBE(body, text.size(), 2);
        PutBE(body, 0, 2);
        body.insert(body.end(), text.begin(), text.end());
    }
    const char type[5] = {char(0xA9), code0, code1, code2, 0};
    return Atom(type, body);
}
std::vector<uint8_t> MovieAtom(const std::vector<uint8_t>& userData) {
    return Atom("moov", Join({Atom("mvhd", std::vector<uint8_t>(100, 0)),
                              Atom("trak", Atom("tkhd", std::vector<uint8_t>(84, 0))), userData}));
}
}  // namespace

TEST(MovieInfoTexts, QuickTimeUserDataItems) {
    const std::vector<uint8_t> userData =
        Atom("udta", Join({Atom("WLOC", {0, 1, 0, 2}), TextItem('n', 'a', 'm', {"Transit of Venus", "Venus"}),
                           TextItem('i', 'n', 'f', {"3"}), TextItem('r', 'e', 'q', {"Yes"}), {0, 0, 0, 0}}));
    // The picture data before the movie atom, once with a 64-bit size.
    std::vector<uint8_t> bigData = {0, 0, 0, 1, 'm', 'd', 'a', 't'};
    PutBE(bigData, 16 + 40, 8);
    bigData.resize(bigData.size() + 40, 0x55);
    for (const auto& data : {Atom("mdat", std::vector<uint8_t>(40, 0x55)), bigData}) {
        const std::vector<uint8_t> file = Join({Atom("ftyp", {'q', 't', ' ', ' ', 0, 0, 0, 0}), data, MovieAtom(userData)});
        TMovieInfoTexts texts;
        ASSERT_TRUE(ReadMovieInfoTexts(file, texts));
        EXPECT_EQ(texts.title, "Transit of Venus");
        EXPECT_EQ(texts.comment, "3");
        EXPECT_TRUE(texts.hasRequirement);
        EXPECT_EQ(texts.requirement, "Yes");
    }
    // A movie without user data: a movie, no texts.
    TMovieInfoTexts texts;
    ASSERT_TRUE(ReadMovieInfoTexts(MovieAtom({}), texts));
    EXPECT_FALSE(texts.hasTitle || texts.hasComment || texts.hasRequirement);
}

TEST(MovieInfoTexts, DamagedQuickTimeMoviesGiveNoTexts) {
    const std::vector<uint8_t> title = Atom("udta", TextItem('n', 'a', 'm', {"Comet"}));
    TMovieInfoTexts texts;
    // The movie atom is at the end: a file cut before it holds no movie.
    const std::vector<uint8_t> whole = Join({Atom("mdat", std::vector<uint8_t>(40, 0)), MovieAtom(title)});
    ASSERT_TRUE(ReadMovieInfoTexts(whole, texts));
    EXPECT_EQ(texts.title, "Comet");
    EXPECT_FALSE(ReadMovieInfoTexts(std::vector<uint8_t>(whole.begin(), whole.begin() + 60), texts));
    EXPECT_FALSE(ReadMovieInfoTexts(std::vector<uint8_t>(whole.begin(), whole.end() - 1), texts));
    // Text claiming more bytes than its item holds is not read.
    std::vector<uint8_t> item = TextItem('n', 'a', 'm', {"Comet"});
    item[9] = 200;
    ASSERT_TRUE(ReadMovieInfoTexts(MovieAtom(Atom("udta", item)), texts));
    EXPECT_FALSE(texts.hasTitle);
    // An atom smaller than its own header, and plain text, are no movie.
    std::vector<uint8_t> tiny = Join({Atom("ftyp", {}), MovieAtom(title)});
    tiny[3] = 4;
    EXPECT_FALSE(ReadMovieInfoTexts(tiny, texts));
    const std::string text = "no movie here, only some text";
    EXPECT_FALSE(ReadMovieInfoTexts(std::vector<uint8_t>(text.begin(), text.end()), texts));
}

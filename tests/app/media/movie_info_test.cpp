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

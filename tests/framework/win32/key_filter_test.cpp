// What each typed key means to a text field: the default filter's answers and the single
// key tests, as tables of (character, key code).
#include "framework/controls/key_filters.h"
#include <gtest/gtest.h>

namespace {

// The message holds the character in its low byte and the key code in the byte above: character 8
// with key code 0x33 gives 0x3308.
ToolboxEventRecord Key(uint8_t character, uint8_t keyCode = 0, uint16_t modifiers = 0) {
    ToolboxEventRecord event;
    event.what = 3;
    event.message = uint32_t(keyCode) << 8 | character;
    event.modifiers = modifiers;
    return event;
}

// The same packing as in Key, for the tests that take a bare key word: Word(27, 0x35) is 0x351B.
uint16_t Word(uint8_t character, uint8_t keyCode = 0) { return uint16_t(keyCode << 8 | character); }

// Most answers follow from the character alone. Character 27 is the exception: key code 0x47 makes
// it clear and answers 3, while 0x35 or no key code answers 6.
TEST(KeyFilterTest, DefaultFilterAnswersByKind) {
    struct Case {
        uint8_t character, keyCode, expected;
        const char* what;
    };
    const Case cases[] = {
        {' ', 0, 0, "space"},          {'a', 0x00, 0, "letter"},       {'7', 0x1A, 0, "digit with a key code"},
        {0xE9, 0, 0, "accented"},      {8, 0x33, 1, "backspace"},      {28, 0x7B, 2, "left arrow"},
        {31, 0x7D, 2, "down arrow"},   {1, 0x73, 3, "home"},           {4, 0x77, 3, "end"},
        {11, 0x74, 3, "page up"},      {12, 0x79, 3, "page down"},     {127, 0x75, 3, "forward delete"},
        {27, 0x47, 3, "clear"},        {27, 0x35, 6, "escape"},        {27, 0x00, 6, "bare 27"},
        {9, 0x30, 6, "tab"},           {13, 0x24, 6, "return"},        {3, 0x4C, 6, "enter"},
        {0, 0, 6, "null"},             {16, 0x7A, 6, "function key"},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultKeyFilter(Key(c.character, c.keyCode)), c.expected) << c.what;
}

TEST(KeyFilterTest, TheFilterLooksAtTheLowWordOnly) {
    ToolboxEventRecord event = Key('a');
    event.message |= 0x00FF0000u;   // bytes above the key word carry nothing for the filter
    EXPECT_EQ(DefaultKeyFilter(event), keyStatus_Input);
    // The low word is 0x0008, a backspace without its key code, so the character alone is enough;
    // the bit set above it must not change the answer.
    event.message = 0x00010008u;
    EXPECT_EQ(DefaultKeyFilter(event), keyStatus_Backspace);
}

// The values tested lie on both sides of each limit: 31 and 32 for printable characters, and '/'
// and ':', the neighbours of '0' and '9'. Arguments wider than a byte must not be cut: 0x0130
// would otherwise pass as '0' (0x30).
TEST(KeyFilterTest, CharacterTestsCompareTheWholeValue) {
    EXPECT_FALSE(IsPrintableChar(31));
    EXPECT_TRUE(IsPrintableChar(32));
    EXPECT_FALSE(IsPrintableChar(127));
    EXPECT_TRUE(IsPrintableChar(255));
    EXPECT_TRUE(IsPrintableChar(0x0108));   // not cut to its low byte (8)
    EXPECT_TRUE(IsDigitChar('0'));
    EXPECT_TRUE(IsDigitChar('9'));
    EXPECT_FALSE(IsDigitChar('/'));
    EXPECT_FALSE(IsDigitChar(':'));
    EXPECT_FALSE(IsDigitChar(0x0130));   // '0' in its low byte only
}

// The groups overlap: home, end and the page keys are both extra edit and navigation keys, arrows
// are navigation only, and forward delete and clear are extra edit only. Enter and a bare 27
// belong to none of them, although the default filter answers 6 for both, as it does for tab and
// return.
TEST(KeyFilterTest, KeyTestsTellEscapeFromClear) {
    struct Case {
        uint16_t word;
        bool extraEdit, navigation, action;
        const char* what;
    };
    const Case cases[] = {
        {Word(27, 0x35), false, false, true, "escape"},
        {Word(27, 0x47), true, false, false, "clear"},
        {Word(27, 0x00), false, false, false, "27 without a key code"},
        {Word(9), false, false, true, "tab"},
        {Word(13), false, false, true, "return"},
        {Word(3), false, false, false, "enter"},
        {Word(1), true, true, false, "home"},
        {Word(4), true, true, false, "end"},
        {Word(11), true, true, false, "page up"},
        {Word(12), true, true, false, "page down"},
        {Word(127), true, false, false, "forward delete"},
        {Word(28), false, true, false, "left arrow"},
        {Word(31), false, true, false, "down arrow"},
        {Word(8), false, false, false, "backspace"},
        {Word('a'), false, false, false, "letter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsExtraEditKey(c.word), c.extraEdit) << c.what;
        EXPECT_EQ(IsNavigationKey(c.word), c.navigation) << c.what;
        EXPECT_EQ(IsActionKey(c.word), c.action) << c.what;
    }
    EXPECT_TRUE(IsBackspaceKey(Word(8, 0x33)));
    EXPECT_FALSE(IsBackspaceKey(Word(127)));
    // The arrows are characters 28 to 31; 27 and 32 are the values just outside that range.
    EXPECT_TRUE(IsArrowKey(Word(30)));
    EXPECT_FALSE(IsArrowKey(Word(27)));
    EXPECT_FALSE(IsArrowKey(Word(32)));
}

// Neither part is enough alone: 27 with the clear key's code or with none is not escape.
// IsCancelChord answers false even for the real escape key, so a caller has to test for that with
// IsEscapeKeyEvent.
TEST(KeyFilterTest, EscapeNeedsItsKeyCodeAndThereIsNoCancelChord) {
    EXPECT_TRUE(IsEscapeKeyEvent(Key(27, 0x35)));
    EXPECT_FALSE(IsEscapeKeyEvent(Key(27, 0x47)));
    EXPECT_FALSE(IsEscapeKeyEvent(Key(27)));
    EXPECT_FALSE(IsEscapeKeyEvent(Key('.', 0x2F, 0x1800)));
    EXPECT_FALSE(IsCancelChord(Key('.', 0x2F, 0x1800)));
    EXPECT_FALSE(IsCancelChord(Key(27, 0x35)));
}

}  // namespace

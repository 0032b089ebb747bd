/*
 * Gives the shared numbers, vectors, matrices, colours and empty rectangle their single
 * definitions. The header has to stay included here: its extern declarations give these constexpr
 * names external linkage, and without them each would be local to this translation unit. Each
 * fixed matrix repeats a floating one, so the two have to change together.
 */
#include "foundation/geometry/shared_constants.h"

// constexpr keeps every definition constant-initialised: no code can read one before it
// is set, whatever the order of start-up.
constexpr double kConstant256 = 256.0;
// A power of two, so multiplying by it gives exactly what dividing by 256 gives.
constexpr double kConstantInv256 = 1.0 / 256.0;
constexpr double kConstant65536 = 65536.0;
constexpr double kConstantMaxU32 = 4294967295.0;
// Takes 0 to 4294967295 onto 0 to 1 with both ends reached; 1 / 4294967296 would stop just short
// of 1.
constexpr double kConstantInvMaxU32 = 1.0 / 4294967295.0;
constexpr double kConstant365 = 365.0;
constexpr double kConstant40 = 40.0;
constexpr double kConstant120000 = 120000.0;
constexpr double kConstant71582788 = 71582788.0;

constexpr TCartesian kZeroVector(0.0, 0.0, 0.0);
constexpr TCartesian kOrigin(0.0, 0.0, 0.0);

constexpr TMatrix3x3 kIdentityMatrix(1.0, 0.0, 0.0,
                                     0.0, 1.0, 0.0,
                                     0.0, 0.0, 1.0);
constexpr TMatrix3x3 kFlipXYMatrix(-1.0, 0.0, 0.0,
                                   0.0, -1.0, 0.0,
                                   0.0, 0.0, 1.0);
// Written row by row: (1, 0, 0) picks out the first column, whose z of -0.4838 is a declination of
// about -28.9 degrees. The rows are orthonormal to the digits given, which lets the transpose
// serve as the inverse.
constexpr TMatrix3x3 kGalacticToEquatorial(-0.0548755475575, 0.49411049741, -0.867665538968,
                                           -0.873437132627, -0.444829318414, -0.198076897393,
                                           -0.483834946288, 0.746981717994, 0.455984703943);

// The fixed forms hold each element × 2147483647 rounded to the nearest integer; -1.0 is
// -2147483647, not -2147483648.
constexpr TFixedMatrix3x3 kFixedIdentityMatrix(2147483647, 0, 0,
                                               0, 2147483647, 0,
                                               0, 0, 2147483647);
constexpr TFixedMatrix3x3 kFixedFlipXYMatrix(-2147483647, 0, 0,
                                             0, -2147483647, 0,
                                             0, 0, 2147483647);
// The first element is -0.0548755475575 × 2147483647, rounded to -117844341.
constexpr TFixedMatrix3x3 kFixedGalacticToEquatorial(-117844341, 1061094213, -1863297556,
                                                     -1875691959, -955263687, -425366898,
                                                     -1039027635, 1604131024, 979219695);

// Channels run red, green, blue from 0 to 0xFFFF; 0x1111 is 4369 of 65535, one fifteenth of full.
constexpr TRGBColor kColourNearBlack(0x1111, 0x1111, 0x1111);
constexpr TRGBColor kColourDarkGrey(0x4444, 0x4444, 0x4444);
constexpr TRGBColor kColourKhaki(0x9999, 0x9999, 0x6666);
constexpr TRGBColor kColourBlack(0, 0, 0);
constexpr TRGBColor kColourVeryDarkGrey(0x0AAA, 0x0AAA, 0x0AAA);
constexpr TRGBColor kColourYellow(0xFFFF, 0xFFFF, 0);
constexpr TRGBColor kColourRed(0xFFFF, 0, 0);
// Equal to kColourBlack but a separate object; the other Alt colours repeat their namesakes in the
// same way.
constexpr TRGBColor kColourBlackAlt(0, 0, 0);
constexpr TRGBColor kColourWhite(0xFFFF, 0xFFFF, 0xFFFF);
constexpr TRGBColor kColourLightGrey(0xC000, 0xC000, 0xC000);
constexpr TRGBColor kColourMidGrey(37000, 37000, 37000);
constexpr TRGBColor kColourDimGrey(20000, 20000, 20000);
constexpr TRGBColor kColourRedAlt(0xFFFF, 0, 0);
constexpr TRGBColor kColourGreen(0, 0xFFFF, 0);
constexpr TRGBColor kColourBlue(0, 0, 0xFFFF);
constexpr TRGBColor kColourYellowAlt(0xFFFF, 0xFFFF, 0);
constexpr TRGBColor kColourCyan(0, 0xFFFF, 0xFFFF);
// The hex digits in such names are the channel's high byte: 77 for 0x7777, and 2E further down for
// 12000, which is 0x2EE0.
constexpr TRGBColor kColourGreen77(0, 0x7777, 0);
constexpr TRGBColor kColourGreen66(0, 0x6666, 0);
constexpr TRGBColor kColourGreen33(0, 0x3333, 0);
constexpr TRGBColor kColourGreen22(0, 0x2222, 0);
constexpr TRGBColor kColourGrey15(0x1555, 0x1555, 0x1555);
constexpr TRGBColor kColourBrown(0x6666, 0x3333, 0);
constexpr TRGBColor kColourGreen44(0, 0x4444, 0);
constexpr TRGBColor kColourGreen11(0, 0x1111, 0);
constexpr TRGBColor kColourNearBlackAlt(0x1111, 0x1111, 0x1111);
constexpr TRGBColor kColourOrange(0xDDDD, 0xAAAA, 0);
constexpr TRGBColor kColourOrangeAlt(0xDDDD, 0xAAAA, 0);
constexpr TRGBColor kColourRed77(0x7777, 0, 0);
constexpr TRGBColor kColourRedDD(0xDDDD, 0, 0);
constexpr TRGBColor kColourRed22(0x2222, 0, 0);
constexpr TRGBColor kColourGrey2E(12000, 12000, 12000);
constexpr TRGBColor kColourGreyEE(0xEEEE, 0xEEEE, 0xEEEE);
constexpr TRGBColor kColourGreenDD(0, 0xDDDD, 0);
constexpr TRGBColor kColourGreyCA(0xCAA9, 0xCAA9, 0xCAA9);
constexpr TRGBColor kColourGreyCC(0xCCCC, 0xCCCC, 0xCCCC);
constexpr TRGBColor kColourGreyC2(0xC2C2, 0xC2C2, 0xC2C2);
constexpr TRGBColor kColourSteelBlue(0x3333, 0x6666, 0x9999);
constexpr TRGBColor kColourSkyBlue(0x9999, 0xCCCC, 0xFFFF);
// Sky blue with its red and blue channels exchanged.
constexpr TRGBColor kColourPeach(0xFFFF, 0xCCCC, 0x9999);
constexpr TRGBColor kColourBrownAlt(0x6666, 0x3333, 0);
constexpr TRGBColor kColourRedEE(0xEEEE, 0, 0);

// Valid yet empty by the shared rules, and equal to what QDRect::Intersection gives when the
// overlap is not valid.
constexpr QDRect kEmptyQDRect{0, 0, 0, 0};

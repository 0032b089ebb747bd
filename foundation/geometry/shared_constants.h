#pragma once
// Named numbers, vectors, matrices, colours and one rectangle shared by every part of the
// program. Each is defined once, constant-initialised, and never written.
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"

extern const double kConstant256;
extern const double kConstantInv256;
extern const double kConstant65536;
extern const double kConstantMaxU32;
extern const double kConstantInvMaxU32;
extern const double kConstant365;
extern const double kConstant40;
extern const double kConstant120000;
extern const double kConstant71582788;

extern const TCartesian kZeroVector;
extern const TCartesian kOrigin;

extern const TMatrix3x3 kIdentityMatrix;
// The half turn about the z axis.
extern const TMatrix3x3 kFlipXYMatrix;
// M v turns galactic coordinates into J2000 equatorial ones; Mᵀ v goes back. Its first
// column is the galactic centre, its third the north galactic pole.
extern const TMatrix3x3 kGalacticToEquatorial;
extern const TFixedMatrix3x3 kFixedIdentityMatrix;
extern const TFixedMatrix3x3 kFixedFlipXYMatrix;
extern const TFixedMatrix3x3 kFixedGalacticToEquatorial;

extern const TRGBColor kColourNearBlack;
extern const TRGBColor kColourDarkGrey;
extern const TRGBColor kColourKhaki;
extern const TRGBColor kColourBlack;
extern const TRGBColor kColourVeryDarkGrey;
extern const TRGBColor kColourYellow;
extern const TRGBColor kColourRed;
extern const TRGBColor kColourBlackAlt;
extern const TRGBColor kColourWhite;
extern const TRGBColor kColourLightGrey;
extern const TRGBColor kColourMidGrey;
extern const TRGBColor kColourDimGrey;
extern const TRGBColor kColourRedAlt;
extern const TRGBColor kColourGreen;
extern const TRGBColor kColourBlue;
extern const TRGBColor kColourYellowAlt;
extern const TRGBColor kColourCyan;
extern const TRGBColor kColourGreen77;
extern const TRGBColor kColourGreen66;
extern const TRGBColor kColourGreen33;
extern const TRGBColor kColourGreen22;
extern const TRGBColor kColourGrey15;
extern const TRGBColor kColourBrown;
extern const TRGBColor kColourGreen44;
extern const TRGBColor kColourGreen11;
extern const TRGBColor kColourNearBlackAlt;
extern const TRGBColor kColourOrange;
extern const TRGBColor kColourOrangeAlt;
extern const TRGBColor kColourRed77;
extern const TRGBColor kColourRedDD;
extern const TRGBColor kColourRed22;
extern const TRGBColor kColourGrey2E;
extern const TRGBColor kColourGreyEE;
extern const TRGBColor kColourGreenDD;
extern const TRGBColor kColourGreyCA;
extern const TRGBColor kColourGreyCC;
extern const TRGBColor kColourGreyC2;
extern const TRGBColor kColourSteelBlue;
extern const TRGBColor kColourSkyBlue;
extern const TRGBColor kColourPeach;
extern const TRGBColor kColourBrownAlt;
extern const TRGBColor kColourRedEE;

extern const QDRect kEmptyQDRect;

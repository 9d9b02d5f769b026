// The product's classes, declared for headers that only name them.
#pragma once

namespace zexlink {

// Introduces each name as an incomplete type, which is enough to declare pointers, references and
// function signatures, while code that creates an object, derives from the type or calls a member
// needs the full header.
class AboutDialog;
class ActionQueryDialog;
class AnnotatedCommand;
class AnnotatedModel;
class Annotation;
class AnnotationList;
class AnnotationMenu;
class AnnotationPalette;
class AnnotationPlacement;
class AnnotationReport;
class Command;
class CommandList;
class Communicator;
class CurrentDatabaseKeeper;
class DisplayClause;
class DisplayClauseCommand;
class DisplayGuidance;
class DisplayGuidanceCommand;
class DisplayManufacturer;
class DisplayManufacturerCommand;
class DisplayTool;
class ExchangeFiles;
class FindAnnotation;
class PathCommand;
class PlaceAnnotation;
class PlaceLabel;
class RestoreIgnored;
class Result;
class ResultList;
class ResultReceiver;
class RetrieveAnnotationResult;
class RetrieveClauseCommand;
class ReviewAnnotation;
class ReviewAnnotationCommand;
class SelectAnnotationCommand;
class SelectAnnotationResult;
class SelectSpecification;
class SelectSpecificationCommand;
class SelectSpecificationResult;
class Status;
class UpdateAnnotation;
class WriteAcceptedScope;
class XMLBox;
class XMLPoint;
class ZEXVuveAddon;
class ZEXVuvePrefs;
// The keyword must stay the same as in the definition: some compilers warn about a mismatch, and
// Microsoft's name mangling tells struct from class, which can break linking.
struct LinkedElement;

}  // namespace zexlink

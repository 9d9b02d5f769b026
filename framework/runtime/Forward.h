// The runtime's classes, declared for headers that only name them; and the classes of the layers above
// that the runtime reaches only through pointers it never looks into.
#pragma once

#include <cstdint>

namespace morvaine {

class ActionEvent;
class ActionSubscriber;
class Addon;
class Alert;
class AttributeIndex;
class Button;
class ChangeEvent;
class CheckboxControl;
class CommandEvent;
class CommandSubscriber;
class ConfirmAlert;
class ControlVuve;
class CustomAlert;
class DataBeginSubscriber;
class DataEndSubscriber;
class DatabaseEvent;
class DatabaseKey;
class DatabaseSubscriber;
class DeleteElementSubscriber;
class Dialog;
class DialogControl;
class DialogEvent;
class DropEvent;
class EditElementSubscriber;
class EditText;
class Element3DVuve;
class ElementEditEvent;
class ElementVuve;
class ErrorAlert;
class Event;
class EventKey;
class File3DEvent;
class FileEvent;
class FieldProxy;
class FocusEvent;
class HostEnvironment;
class HostEvent;
class Image;
class InterfaceEvent;
class InterfacePanel;
class ItemEvent;
class ItemMessage;
class ItemReceiver;
class ItemSubscriber;
class KeyEvent;
class LibraryServices;
class ListColumnStyle;
class ListControl;
class ListHeaderClickEvent;
class ListHeaderDragEvent;
class ListHeaderResizeEvent;
class LongParameter;
class MenuEvent;
class MenuSubscriber;
class Message;
class ModuleEvent;
class ModuleSubscriber;
class MorvaineLibrary;
class MouseEvent;
class NameRequest;
class NameValidator;
class NotifyAlert;
class PackageProject;
class PaintEvent;
class Parameter;
class PopupMenu;
class ParameterList;
class PathGuide;
class PresetList;
class PresetServices;
class ProgressMonitor;
class ProgressWindow;
class ProjectEvent;
class ProjectServices;
class ProjectSubscriber;
class Publisher;
class RealParameter;
class Receiver;
class ResizeEvent;
class ResizeSubscriber;
class RubberBander;
class SingleText;
class SplitterDragEvent;
class StaticText;
class StringParameter;
class Subscriber;
class Supervisor;
class SupervisorVuve;
class TabPanel;
class TextStyle;
class TreeViewControl;
class TypeList;
class User;
class UserDataStatusMenu;
class UserPath;
class UserPoint;
class WarnAlert;
class element_id;
struct PanelPoint;
struct PanelRect;

// Of the foundation.
class Package;
class PackageStore;

// Of the project, library and element layers; made and used there, handed through the runtime.
class Drawing;
class Element;
class Library;
class ModelProxy;
class Navigator;
class Plan;
class Specification;
class Storey;

}  // namespace morvaine

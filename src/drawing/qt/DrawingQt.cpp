// The Qt back end of the drawing layer; its routines live in the files beside this one.
namespace cambrel {
int DrawingQtLibraryAnchor = 0;
}

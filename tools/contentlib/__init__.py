"""Helpers shared by the content generators under tools/: where they write (output), how they
draw (draw), measure (geometry) and read the designer's tables (tables).

A generator puts the tools folder on its path and imports what it needs:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from contentlib.draw import OUTLINE, svg
    from contentlib.output import write_text
"""

"""What a picture module hands to the build.

Every module under art/ that defines `pictures()` is a source: the function yields `Picture`s.
"""

from dataclasses import dataclass

from .svg import definitions


@dataclass(frozen=True)
class Picture:
    """One named texture. `body` is SVG markup in a box of `width` by `height` design units.

    `atlas` names the sheet that it is packed into ("gems", "interface_template_a", ...). Without one the
    picture is a file of its own: an opaque JPEG, as the scenery is, or a PNG when it is `transparent`.
    """

    name: str
    width: int
    height: int
    body: str
    atlas: str | None = None
    transparent: bool = False

    def svg(self) -> str:
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
            f"{definitions(self.body)}{self.body}</svg>"
        )
